// The accessible roles Qt cannot tell from the program's own widget classes.
#pragma once

namespace emk {

// Each puzzle window is a window and About a dialog, each named by its title; the pictures and
// level bars are graphics; the spoken announcement is a notification; a vessel is a level with
// its litres. Once per run, before the first window is built.
void installAccessibleRoles();

} // namespace emk
