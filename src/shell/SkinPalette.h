#pragma once
// The colours of the skin, shared by the skin pictures the generator draws
// and by the parts of the window that draw themselves (the caption strip),
// so that everything on the screen reads as one set of toys.
#include <QColor>

namespace brivo::skin {

// The bold outline around every button, icon and frame.
inline const QColor Ink(0x2b, 0x1d, 0x4a);
// The soft gradient behind every panel, top to bottom.
inline const QColor PanelTop(0xe4, 0xf4, 0xff);
inline const QColor PanelBottom(0xb8, 0xdd, 0xfb);
// The deeper tone of the caption strip and of the panels' edges.
inline const QColor CaptionTop(0x6a, 0x5a, 0xf0);
inline const QColor CaptionBottom(0x45, 0x34, 0xc9);
// The ring around a pressed (chosen) button.
inline const QColor SelectedRing(0xff, 0x3d, 0x9a);
// The halo around a button under the pointer.
inline const QColor HoverGlow(0xff, 0xe9, 0x4a);
// Wells and plates in which the program shows live content (names, sizes,
// thumbnails).
inline const QColor Paper(0xff, 0xff, 0xff);
inline const QColor Tray(0xfd, 0xf3, 0xd2);

} // namespace brivo::skin
