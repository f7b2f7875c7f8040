#pragma once
#include <QImage>
#include <QRect>
namespace velmo::tools { class TLocalWorld; }
namespace velmo::endtoend {
class TClientProcess;

/// A band a third of the way down, which the login form and the character list cover.
QRect loginFormBand(const QImage &window);
/// A band across the window that the character list covers and no other box of the start screen
/// does: below the login form and below the box that asks the player to wait while the login
/// service answers, which covers the middle of the window as the list does, and above the
/// message of the day. The boxes keep their size, centred, whatever the window's.
QRect characterListBand(const QImage &window);
/// Waits until the character list covers its band and the band holds still: the list is built
/// and takes keys. A screen that holds still with the box that asks to wait is not the list.
bool waitForCharacterList(const TClientProcess &client);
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
