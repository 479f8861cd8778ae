#pragma once
// The game session: the state that outlives a scene and the events through which the world tells the
// rest of the game what happened. `GameManager`'s statics are this state under their own names.
//
//   GameSession::Current()     the process's one session (tests replace it through test::GameContext)
//   State                      GameType, Player, Helicopter, IsBlood, IsEndGame
//   LevelStarted(mode)         raised by the level on its first frame, with its sub-mode
//   LevelWon, LevelLost        raised once a level is decided (GameManager::Win / Lose)
//   EnemyDied(EnemyDeath)      raised by an enemy as it dies, with what listeners need to know
//   ShotLanded(kind)           raised by the player's bullet or blast as it hurts a living enemy
//   ShotStruck(point)          raised by the player's bullet where it strikes anything
//   Blasted(at, strength)      raised by an explosion or a shell's burst; the view shakes by it
//   CurrencyChanged(c, total)  raised by ChangeCurrency after the balance was saved
//   Listen(event, handler)     a Subscription that drops the handler when it is destroyed
//
// Listeners are the HUD (kill count, balances), the end-of-level flow (fade, popups), the time handle
// (slow motion on a shot kill), the sound (death cries), the camera shake (blasts), the passers-by
// (shots and blasts) and the level's own rules (kill-all counts).
// Actors raise; they never call those listeners themselves.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/GameEnum.h"

class Character;
class EnemyBase;
class HellicopterController;

// A balance of the player's purse.
enum class Currency { Money, Energy, MatrixPhone };

struct EnemyDeath {
    engine::Ref<EnemyBase> Enemy;
    engine::Vector3 Point;  // where the killing hit landed
    GameEnum::HurtType HurtType = GameEnum::HurtType::Bullet;
    GameEnum::ShootKillType KillType = GameEnum::ShootKillType::Body;
    // How a kind's death differs from the common zombie's: a super giant is no kill on the counter,
    // and giants cry their own cry and set the time scale themselves.
    bool CountsKill = true;
    bool IsGiant = false;
};

class GameSession {
public:
    // Drops its handler from the event when it goes (a listener keeps one per event as a field); an
    // event already destroyed with its owner, as when a scene is torn down, is left alone.
    class Subscription {
    public:
        Subscription() = default;
        template <class... Args>
        Subscription(engine::Event<Args...>& event, typename engine::Event<Args...>::Handler handler)
            : _drop([&event, alive = event.lifetime(), id = event.Subscribe(std::move(handler))] {
                  if (!alive.expired())
                      event.Unsubscribe(id);
              }) {}
        Subscription(Subscription&& other) noexcept : _drop(std::exchange(other._drop, {})) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Drop();
                _drop = std::exchange(other._drop, {});
            }
            return *this;
        }
        ~Subscription() { Drop(); }

    private:
        void Drop() {
            if (_drop)
                std::exchange(_drop, {})();
        }
        std::function<void()> _drop;
    };

    // The menu's choice of game type, carried into the game scene and its replays.
    GameEnum::GameType GameType = GameEnum::GameType::Rescue;
    // The game scene's player and helicopter; empty outside it.
    engine::Ref<Character> Player;
    engine::Ref<HellicopterController> Helicopter;
    bool IsBlood = false;
    // Set by the first end-of-level popup to open; the other then refuses to open.
    bool IsEndGame = false;

    engine::Event<GameEnum::GameChildType> LevelStarted;
    engine::Event<> LevelWon;
    engine::Event<> LevelLost;
    engine::Event<const EnemyDeath&> EnemyDied;
    // A player's bullet or blast hurt a living enemy, the boss or one of its guns: on the head
    // (HeadShot) or elsewhere (Body). The hit marker shows it.
    engine::Event<GameEnum::ShootKillType> ShotLanded;
    // Where a player's bullet struck: the street, a wall, a body. Passers-by run from it.
    engine::Event<const engine::Vector3&> ShotStruck;
    // Something blew up at a point with a strength (1 a grenade's): the player's view shakes by
    // it and passers-by run from it.
    engine::Event<engine::Vector3, float> Blasted;
    engine::Event<Currency, int> CurrencyChanged;

    static GameSession& Current();

    // The pool name of the hit effect under the blood setting.
    std::string_view BloodEffect() const;

    template <class... Args, class F>
    static Subscription Listen(engine::Event<Args...>& event, F&& handler) {
        return Subscription(event, typename engine::Event<Args...>::Handler(std::forward<F>(handler)));
    }

    // Adds a signed amount to a balance (saved at once, never below 0) and raises CurrencyChanged.
    void ChangeCurrency(Currency currency, int delta);
    static int Balance(Currency currency);

    // A fresh process's state and no listeners (a dropped listener's late Subscription stays harmless).
    void Reset();
};
