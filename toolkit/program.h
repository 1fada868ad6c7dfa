#pragma once

namespace plix {

// The style and default font every window of the program is drawn with. Called once, right
// after the application object exists, by the program and by the widget tests alike.
void ApplyProgramAppearance();

// Ends the program at once, closing every window that is still open.
void EndProgram();

} // namespace plix
