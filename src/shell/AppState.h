#pragma once
// The state record of the main window: what the canvas tools read and write.
// Numbers keep the widths the tools were designed with (16-bit unless noted).
#include "library/AppPaths.h"
#include "tools/ToolState.h"

#include <QPoint>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace brivo {

// The ten tool categories (`ToolCategory`); -1 before the first choice.
namespace Category {
inline constexpr std::int16_t NotChosen = -1;
inline constexpr std::int16_t Drawing = 0;
inline constexpr std::int16_t Sticker = 1;
inline constexpr std::int16_t Eraser = 2;
inline constexpr std::int16_t Fill = 3;
inline constexpr std::int16_t Music = 4;
inline constexpr std::int16_t MagicStamp = 5;
inline constexpr std::int16_t Stamp = 6;
inline constexpr std::int16_t Animation = 7;
inline constexpr std::int16_t Text = 8;
inline constexpr std::int16_t Background = 9;
inline constexpr int Count = 10;
} // namespace Category

// The tools' own parts (tools/ToolState.h) come first; the rest belongs to
// the window, the browser and the placed objects.
struct AppState : DrawingState, FillState, EraserState {
    std::int16_t CurrentCategory = Category::NotChosen;
    std::int16_t CurrentPage = 0;
    std::int16_t PageCount = 0;
    std::int16_t MusicPreviewSlot = -1;
    std::uint8_t SoundState = 1;
    // The library browser.
    std::int16_t FolderIndex = 0;
    std::int16_t FirstFolderIndex = 0;
    QVariant FolderCount = 0;
    bool LibraryDragging = false;
    QVariant LibraryDragOffsetX = 0;
    std::int32_t LibraryDragOffsetY = 0;
    QString CurrentMusicFile;
    QVariant NowPlayingGrabX = 0;
    std::int32_t NowPlayingGrabY = 0;
    std::int16_t TotalAnimationPresent = 0;
    std::int16_t AnimationInd = 0;
    std::int16_t TransparentInd = 0;
    std::int16_t SelectedTransparentind = 0;
    QString AniStr;
    // The page a saved web page jumps to, chosen in the canvas menu: its full
    // path, its file name (empty: no jump) and the delay in seconds.
    QString AutoLoadPath;
    QString AutoLoadName;
    std::int16_t AutoLoadSeconds = 0;

    // Hover markers of the panels (-1 for none) and the three flags of the
    // tool panel's own buttons.
    std::int16_t HoveredCategory = -1;
    std::int16_t HoveredShape = -1;
    std::int16_t HoveredWidth = -1;
    std::int16_t HoveredPick = -1;
    std::int16_t HoveredPageArrow = -1;
    std::int16_t HoveredPanelButton = -1;
    std::int16_t HoveredThumbnail = -1;
    QVariant HoveredEraser = -1;
    bool OpenHovered = false;
    bool HelpHovered = false;
    bool SaveHovered = false;
};

// Globals shared by every window.
struct GlobalState {
    QString AppPath;           // the folder holding the library tree "Source", no trailing separator
    AppPaths Paths;            // the library folders, the user's own and where to write
    std::int16_t BorderPixels = 0;
    QString WebPageTemplate;   // the opening text of every saved web page
    bool MusicPlaying = false; // background music is playing
};

} // namespace brivo
