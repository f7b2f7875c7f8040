#pragma once
class QQmlEngine;
namespace velmo::shared {

/// Loads the twenty image strips of the graphics pack and registers one image-strip provider
/// per id with the engine, which owns them; then sets spellIconCount. A strip missing from the
/// pack gives a provider without frames, so nothing is drawn where it is used.
void registerImageProviders(QQmlEngine *engine);

/// The number of whole frames in the spell-icon strip; 0 until the image providers are
/// registered. Process-wide, GUI thread only.
int spellIconCount();

} // namespace velmo::shared
