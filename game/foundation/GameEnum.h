/*
 * Gives each enumeration a fixed 32-bit integer form and a ToString overload that maps it back to
 * its enumerator's name. Each overload holds its own table of names in value order and hands it to
 * Detail::NameOf, which does the bounds check and the lookup for all of them. Position in the
 * table is the only link between a value and its name, so a new enumerator goes at the end of its
 * list with its name at the end of the matching table.
 */
#pragma once
// The small integer enumerations every subsystem shares. The values are stored in the save record and
// sent to analytics as their integers, so they never change; ToString gives the name the automation
// driver answers with.
#include <cstdint>
#include <string_view>

namespace GameEnum {

enum class GameType : std::int32_t { Rescue = 0, Giant = 1, Matrix = 2 };
// Giant is 4 here but 1 in GameType and SpawnEnemyType and 2 in NotifyType, so convert between
// these types by an explicit mapping, never by casting the integer.
enum class GameChildType : std::int32_t { Hostage = 0, Ace = 1, Boss = 2, KillAll = 3, Giant = 4 };
enum class WeaponType : std::int32_t { AR = 0, HandGun = 1, SMG = 2, Sniper = 3, Rocket = 4, ShotGun = 5 };
enum class HurtType : std::int32_t { Bullet = 0, Grenade = 1, Gas = 2 };
enum class ShootKillType : std::int32_t { Body = 0, HeadShot = 1 };
enum class SpawnEnemyType : std::int32_t { Normal = 0, Giant = 1 };
enum class SpawnTriggerType : std::int32_t { ByTrigger = 0, ByTimeDelay = 1 };
enum class HelicopterMoveType : std::int32_t { FollowPath = 0, Transform = 1 };
enum class HelicopterFinishDirection : std::int32_t { X = 0, Y = 1, Z = 2, XA = 3, YA = 4, ZA = 5 };
enum class FloatTextType : std::int32_t { HeadShot = 0, HelpMe = 1, KillEnemy = 2 };
// Matrix is 1 here and 2 in GameType: casting GameType::Matrix across would give 2, a value with
// no enumerator, and ToString would return an empty view.
enum class EnviromentType : std::int32_t { Standard = 0, Matrix = 1 };
enum class NotifyType : std::int32_t { Gun = 0, Helicopter = 1, Giant = 2, Matrix = 3 };
// The light a level is played in, within its game type's look (a level file's "timeOfDay").
enum class TimeOfDay : std::int32_t { Noon = 0, Morning = 1, Dusk = 2, Night = 3 };

namespace Detail {
// Names indexed by value; a value outside the list has no name and reads as "".
template <class E, std::size_t N>
constexpr std::string_view NameOf(E value, const std::string_view (&names)[N]) {
    // The fixed underlying type lets an enum variable hold any 32-bit integer, such as one cast
    // from stored data, so the value is not assumed to be a listed enumerator.
    const auto index = static_cast<std::int32_t>(value);
    // N is deduced from the table, so the bound follows its length: with six names, 5 yields the
    // last one, while 6 and -1 yield an empty view. A name left out at the end therefore reads as
    // empty instead of running past the table.
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : std::string_view{};
}
}  // namespace Detail

constexpr std::string_view ToString(GameType value) {
    // The table is a local that ends with the call, but the returned view points at the string
    // literal's characters, which last for the whole program.
    constexpr std::string_view names[] = {"Rescue", "Giant", "Matrix"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(GameChildType value) {
    constexpr std::string_view names[] = {"Hostage", "Ace", "Boss", "KillAll", "Giant"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(WeaponType value) {
    constexpr std::string_view names[] = {"AR", "HandGun", "SMG", "Sniper", "Rocket", "ShotGun"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(HurtType value) {
    constexpr std::string_view names[] = {"Bullet", "Grenade", "Gas"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(ShootKillType value) {
    constexpr std::string_view names[] = {"Body", "HeadShot"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(SpawnEnemyType value) {
    constexpr std::string_view names[] = {"Normal", "Giant"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(SpawnTriggerType value) {
    constexpr std::string_view names[] = {"ByTrigger", "ByTimeDelay"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(HelicopterMoveType value) {
    constexpr std::string_view names[] = {"FollowPath", "Transform"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(HelicopterFinishDirection value) {
    constexpr std::string_view names[] = {"X", "Y", "Z", "XA", "YA", "ZA"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(FloatTextType value) {
    constexpr std::string_view names[] = {"HeadShot", "HelpMe", "KillEnemy"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(EnviromentType value) {
    constexpr std::string_view names[] = {"Standard", "Matrix"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(NotifyType value) {
    constexpr std::string_view names[] = {"Gun", "Helicopter", "Giant", "Matrix"};
    return Detail::NameOf(value, names);
}
constexpr std::string_view ToString(TimeOfDay value) {
    constexpr std::string_view names[] = {"Noon", "Morning", "Dusk", "Night"};
    return Detail::NameOf(value, names);
}

}  // namespace GameEnum
