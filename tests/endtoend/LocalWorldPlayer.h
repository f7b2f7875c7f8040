#pragma once
namespace velmo::tools { class TLocalWorld; }
namespace velmo::endtoend {
class TClientProcess;

/// Logs the started client into the local world up to its character list, as a player does
/// with the keyboard: account and password into the login form. True once the list holds still.
bool openCharacterList(TClientProcess &client);
/// Logs the started client into the local world as the character without the tutorial, as a
/// player does with the keyboard: account and password into the login form, the character's
/// first letter in the list. True once the game server has the login.
bool logInAsWanderer(TClientProcess &client, const tools::TLocalWorld &world);
/// Walks the player two fields south and back north, again and again, a key press a step, for
/// the given time; gives the steps the game server saw.
int walkBackAndForth(TClientProcess &client, const tools::TLocalWorld &world, int milliseconds);

} // namespace velmo::endtoend
