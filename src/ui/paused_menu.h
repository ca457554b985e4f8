#pragma once
// The pause panel as the play steps open and close it themselves: "P_Bg" is the panel's root,
// "Paused_Menu" the pause button and "P_Resume_X" the panel's resume button.

namespace fc {

// "P_Bg" grows to (1, 1, 1) in 0.5 s after 0.5 s; the pause button off, the resume button on.
void open_step_pause_panel();

// "P_Bg" shrinks to (0, 0, 0) in 0.5 s; the pause button on, the resume button off.
void close_step_pause_panel();

}  // namespace fc
