// The dialogs and ending screens that are open, from the moment they are ready until
// they start closing: while any is, the board takes no shots.
#pragma once

namespace Overlays {

void join(const void* overlay);
void leave(const void* overlay);
bool any_open();

}  // namespace Overlays
