// The shop's look, chosen in the parameters ("Design", PARAM.SKIN): a skin
// is a Qt style sheet file named after it ("Sand" is "Sand.qss") in the
// program's skins folder, applied to the whole program at start. A null
// name, or one with no file there, gives the plain look. A skin dresses
// windows, buttons, menus and headers only: the colours the shop's screens
// give their rows and cells (the item grid's kinds, the red and blue
// figures) are left as they are.
//
//   shell::applySkin(Qy_Param.field("SKIN").asString());
#pragma once

#include <QString>

namespace shell {

// "skins" beside the program.
QString skinsFolder();

// The style sheet file of skin `name` in `folder`; empty when the name is
// null, names a path of its own, or has no file there.
QString skinFile(const QString& name, const QString& folder = skinsFolder());

// Applies skin `name` (or the plain look) to the application; true when a
// skin was applied.
bool applySkin(const QString& name, const QString& folder = skinsFolder());

}  // namespace shell
