// The windows as their design lays them out: where each opens, its client size, where every
// control and picture box stands, which picture each box shows (by the picture's role and pixel
// size), and the designed colours, written out here so that no test takes them from the program.
#pragma once

#include "design_catalogue.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace design {

// The fixed colours. The windows' background is the desktop's tooltip colour; where no theme
// gives one (the offscreen platform, a bare X server) it is this pale yellow.
inline const QColor kBackground(255, 255, 225);
inline const QColor kGreen(0, 128, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kLetterRed(128, 0, 0);
// The About window's title and version: the desktop-background colour, which Qt has no role for.
inline const QColor kDesktopBlue(0, 78, 152);
inline const QColor kBarFill(231, 205, 118);
inline const QColor kVesselOutline(63, 72, 204);
inline const QColor kVesselInside(255, 255, 255);

// A built-in picture as the design names it: by what it shows, its format and pixel size. Every
// picture's size differs from every other's, so a size tells which picture a file is. Each also
// comes at twice its size for screens scaled above 100 %.
struct Picture {
    const char* role;
    QByteArray format; // as QImageReader names it
    QSize pixels;
    bool progressive = false;
};

inline const Picture kShortVessel{"vessel drawing, short", "png", {174, 155}};
inline const Picture kMiddleVessel{"vessel drawing, middle", "png", {174, 224}};
inline const Picture kTallVessel{"vessel drawing, tall", "png", {174, 280}};
inline const Picture kBarrel{"supply: a barrel of honey", "png", {201, 272}};
inline const Picture kBrook{"supply: a brook over stones", "jpeg", {640, 495}};
inline const Picture kTap{"supply: a tap above a wash-basin", "jpeg", {500, 500}, true};
inline const Picture kHoneyStory{"story: the bear", "jpeg", {268, 319}};
inline const Picture kHeroesStoryLeft{"story: the first hero", "png", {468, 600}};
inline const Picture kHeroesStoryRight{"story: the second hero", "jpeg", {358, 500}};
inline const Picture kMilkStory{"story: the boy and the cat", "jpeg", {500, 488}};
inline const Picture kFenceStory{"story: the fence", "jpeg", {400, 428}};
inline const Picture kJamStory{"story: the jam", "jpeg", {387, 401}};
inline const Picture kPotionStory{"story: the potion", "jpeg", {640, 480}};
inline const Picture kSoupStory{"story: the soup", "jpeg", {800, 600}};
inline const Picture kSpongeStory{"story: the sponge", "jpeg", {543, 600}};
inline const Picture kPouring{"About: water poured from a jug into a glass", "jpeg", {210, 262}};

inline const QList<const Picture*> kPictures = {
    &kShortVessel, &kMiddleVessel,    &kTallVessel,       &kBarrel,    &kBrook,      &kTap,
    &kHoneyStory,  &kHeroesStoryLeft, &kHeroesStoryRight, &kMilkStory, &kFenceStory, &kJamStory,
    &kPotionStory, &kSoupStory,       &kSpongeStory,      &kPouring};

// The program's icon, in the sizes every window carries for task bars and window switchers; the
// 256 px one stays with the desktop's icon theme.
inline const QList<int> kWindowIconSizes = {16, 32, 48, 64, 128};

// The beaker outline shared by the three vessel drawings, in the drawing's own pixels: three
// flat colours, a 5 px stroke.
namespace beaker {
inline constexpr int kWidth = 174;
inline constexpr int kStroke = 5;
inline constexpr int kRimTop = 4;             // the rim band: rows 4–8
inline constexpr int kWallsStraightFrom = 27; // below the lips
inline constexpr int kLeftWall = 23;          // columns 23–27
inline constexpr int kInsideLeft = 28;        // the white inside: columns 28–145
inline constexpr int kRightWall = 146;        // columns 146–150
} // namespace beaker

// The first row of a vessel drawing's bottom band.
inline int bottomBandOf(const Picture& drawing)
{
    return &drawing == &kShortVessel ? 144 : &drawing == &kMiddleVessel ? 216 : 274;
}

// One picture box of a window and the picture it shows stretched over it.
struct PictureBox {
    QString name;
    QRect box;
    const Picture* picture;
};

// Left and width of a pour button; all stand 25 high, the top row at 336, the bottom at 368.
struct Span {
    int left;
    int width;
};
inline constexpr int kPourTopRow = 336, kPourBottomRow = 368, kPourHeight = 25;

// Button1 … Button6 by the length of the captions.
inline const QList<Span> kShortCaptions = {{48, 79},  {48, 79},  {169, 80},
                                           {169, 80}, {289, 80}, {289, 80}};
inline const QList<Span> kSupplyCaptions = {{40, 79},   {24, 103},  {160, 80},
                                            {145, 104}, {264, 105}, {265, 104}};
inline const QList<Span> kSinkAndTapCaptions = {{40, 79},   {24, 103}, {160, 80},
                                                {144, 105}, {289, 80}, {289, 80}};

// What every puzzle window has in the same place.
inline constexpr QPoint kMemoAt{16, 8};
inline const QRect kRestartButton{392, 352, 75, 25};
inline const QRect kMessageLine{104, 404, 328, 19};
inline constexpr int kGridLeft = 16, kGridWidth = 464;
inline constexpr int kLetterTop = 312, kLetterHeight = 20;
inline constexpr int kBarWidth = 66;
// Steps 1 … 24.
inline const QList<int> kStepColumnWidths = {26, 28, 28, 26, 29, 30, 30, 30, 28, 27, 31, 29,
                                             28, 32, 32, 31, 32, 32, 32, 30, 31, 31, 32, 30};

// What a family of windows shares: the left of each vessel's bar and letter (A, B, C), the step
// table's height and its column of row headers.
struct Family {
    QList<int> barLefts;
    QList<int> letterLefts;
    int gridHeight;
    int rowHeaderWidth;
};
inline const Family kTwoVessels{{87, 247}, {112, 280}, 100, 94};
inline const Family kThreeVessels{{87, 263, 441}, {112, 296, 464}, 114, 99};

struct PuzzleWindow {
    QPoint screenPosition; // of the frame's top left
    QSize clientSize;
    QSize memoSize;
    int gridTop;
    // Image1 (A), Image3 (B), Image2 (C or the supply), Image4 and, in window 3, Image5.
    QList<PictureBox> pictures;
    const QList<Span>* pourButtons;
};

// The box that shows vessel 0, 1 or 2 (A, B, C).
inline QString drawingBoxOf(int vessel)
{
    return vessel == 0   ? QStringLiteral("Image1")
           : vessel == 1 ? QStringLiteral("Image3")
                         : QStringLiteral("Image2");
}

// In the order of the main menu's button numbers, as puzzles() is.
inline const QList<PuzzleWindow>& puzzleWindows()
{
    static const QList<PuzzleWindow> windows = {
        {{311, 120},
         {668, 539},
         {640, 120},
         432,
         {{"Image1", {72, 192, 96, 112}, &kShortVessel},
          {"Image3", {232, 128, 96, 176}, &kMiddleVessel},
          {"Image2", {424, 144, 136, 160}, &kBarrel},
          {"Image4", {488, 324, 178, 208}, &kHoneyStory}},
         &kShortCaptions},
        {{298, 111},
         {695, 540},
         {672, 120},
         432,
         {{"Image1", {72, 192, 96, 112}, &kShortVessel},
          {"Image3", {232, 136, 96, 168}, &kMiddleVessel},
          {"Image2", {400, 136, 248, 168}, &kBrook},
          {"Image4", {488, 384, 88, 128}, &kHeroesStoryLeft},
          {"Image5", {587, 384, 90, 130}, &kHeroesStoryRight}},
         &kSupplyCaptions},
        {{313, 127},
         {683, 550},
         {408, 136},
         430,
         {{"Image1", {72, 200, 96, 104}, &kShortVessel},
          {"Image3", {248, 152, 96, 152}, &kMiddleVessel},
          {"Image2", {425, 72, 98, 232}, &kTallVessel},
          {"Image4", {488, 328, 192, 202}, &kMilkStory}},
         &kShortCaptions},
        {{291, 60},
         {706, 557},
         {408, 120},
         430,
         {{"Image1", {72, 192, 96, 112}, &kShortVessel},
          {"Image3", {248, 136, 96, 168}, &kMiddleVessel},
          {"Image2", {425, 56, 98, 248}, &kTallVessel},
          {"Image4", {488, 328, 192, 202}, &kFenceStory}},
         &kShortCaptions},
        {{292, 98},
         {684, 540},
         {408, 104},
         426,
         {{"Image1", {72, 192, 96, 112}, &kShortVessel},
          {"Image3", {248, 168, 96, 136}, &kMiddleVessel},
          {"Image2", {425, 72, 98, 232}, &kTallVessel},
          {"Image4", {512, 360, 168, 170}, &kJamStory}},
         &kShortCaptions},
        {{306, 87},
         {667, 541},
         {408, 88},
         421,
         {{"Image1", {72, 252, 96, 48}, &kShortVessel},
          {"Image3", {248, 128, 96, 176}, &kMiddleVessel},
          {"Image2", {425, 72, 98, 232}, &kTallVessel},
          {"Image4", {488, 384, 168, 146}, &kPotionStory}},
         &kShortCaptions},
        {{308, 97},
         {688, 520},
         {672, 104},
         420,
         {{"Image1", {72, 216, 96, 88}, &kShortVessel},
          {"Image3", {232, 136, 96, 168}, &kMiddleVessel},
          {"Image2", {400, 136, 248, 168}, &kBrook},
          {"Image4", {488, 360, 192, 152}, &kSoupStory}},
         &kSupplyCaptions},
        {{315, 128},
         {680, 548},
         {640, 64},
         432,
         {{"Image1", {72, 192, 96, 112}, &kShortVessel},
          {"Image3", {232, 152, 96, 152}, &kMiddleVessel},
          {"Image2", {408, 138, 200, 160}, &kTap},
          {"Image4", {488, 344, 178, 188}, &kSpongeStory}},
         &kSinkAndTapCaptions},
    };
    return windows;
}

inline const PuzzleWindow& puzzleWindow(int index)
{
    return puzzleWindows()[index];
}

inline const Family& familyOf(int index)
{
    return puzzle(index).vessels.size() == 3 ? kThreeVessels : kTwoVessels;
}

inline const PictureBox& pictureBox(int index, const QString& name)
{
    for (const PictureBox& box : puzzleWindow(index).pictures)
        if (box.name == name)
            return box;
    qFatal("no picture box %s", qPrintable(name));
}

// The main menu: a sizeable window with a one-item menu bar above its client area.
namespace main_menu {
inline constexpr QPoint kScreenPosition{321, 138};
inline constexpr QSize kClientSize{317, 369};
inline constexpr int kDesignedHeight = 389; // with the menu bar, designed 20 high
inline const QString kCaption = QStringLiteral("Ёмкостник");
inline const QString kMenuItem = QStringLiteral("О программе");
inline const QString kHeading = QStringLiteral("Выберите задачу");
inline constexpr QPoint kHeadingAt{96, 8};
inline constexpr int kMarkLeft = 208, kMarkPixels = 21;

// A screen row: the button, where it stands, and the top of its solved mark.
struct Row {
    QString button;
    QRect geometry;
    QString mark;
    int markTop;
};

// Top to bottom.
inline const QList<Row> kRows = {
    {"Button6", {16, 48, 179, 25}, "Label7", 48},   {"Button5", {16, 88, 179, 25}, "Label6", 88},
    {"Button1", {16, 128, 179, 24}, "Label2", 128}, {"Button2", {16, 168, 179, 25}, "Label3", 168},
    {"Button7", {16, 206, 180, 25}, "Label8", 208}, {"Button3", {16, 248, 179, 25}, "Label4", 248},
    {"Button4", {16, 288, 179, 25}, "Label5", 288}, {"Button8", {16, 328, 179, 25}, "Label9", 328},
};
} // namespace main_menu

// The About window: a tool window of fixed size with no menu bar.
namespace about {
inline constexpr QPoint kScreenPosition{291, 145};
inline constexpr QSize kClientSize{346, 336};
inline const QString kCaption = QStringLiteral("О программе");
inline const QString kTitle = QStringLiteral("Ёмкостник");
inline const QString kVersion = QStringLiteral("версия 1");
inline constexpr QPoint kTitleAt{80, 16}, kVersionAt{160, 48};
inline const QRect kPicture{8, 80, 80, 82};
inline const QRect kCredit{82, 74, 228, 96};
inline const QRect kNote{16, 176, 318, 152};
} // namespace about

// Where a window opens, its frame's top left, and its size inside the frame: its client area,
// under the main menu's menu bar. form: "Form1" … "Form10".
struct WindowPlace {
    QPoint screenPosition;
    QSize size;
};
inline WindowPlace windowPlace(const QString& form)
{
    if (form == QLatin1String("Form1"))
        return {main_menu::kScreenPosition,
                {main_menu::kClientSize.width(), main_menu::kDesignedHeight}};
    if (form == QLatin1String("Form10"))
        return {about::kScreenPosition, about::kClientSize};
    for (int index = 0; index < int(puzzles().size()); ++index)
        if (puzzle(index).form == form)
            return {puzzleWindow(index).screenPosition, puzzleWindow(index).clientSize};
    qFatal("no window %s", qPrintable(form));
}
inline QPoint screenPositionOf(const QString& form)
{
    return windowPlace(form).screenPosition;
}

} // namespace design
