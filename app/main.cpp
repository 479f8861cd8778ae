// rotorfall: the game executable.
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "game/scenes/GameSetup.h"

// Turns the command line into options, answers an exit request or a bad option itself with status
// 0 or 2, and otherwise builds the game entry from those options and returns what running it
// returns.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::AppOptions options;
    engine::ParseResult parsed = engine::ParseOptions(args, options);
    if (parsed.kind == engine::ParseResult::Kind::Exit) {
        std::cout << parsed.message;
        return 0;
    }
    if (parsed.kind == engine::ParseResult::Kind::Error) {
        std::cerr << "rotorfall: " << parsed.message << "\n" << engine::UsageText();
        return 2;
    }
    engine::GameEntry game = GameSetup::Entry(options);
    return engine::RunApp(options, game);
}
