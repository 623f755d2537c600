#include "window/form1_layout.h"

#include "window/maker_details.h"

namespace quillomar {

using enum FormFont;
using enum InputField;

const std::array<LabelLayout, 15>& FormLabels() {
  // clang-format off
  static const std::array<LabelLayout, 15> labels{{
      // name, rectangle (left, top, width, height), caption, font, text colour,
      // background, alignment and, for the two results, which one the label
      // shows and what a screen reader calls it
      {"Label3",     {960, 360, 2415, 375},     "Quillomar",      Title,   kNavy,       kHighlightText, Qt::AlignHCenter},
      {"Label4(0)",  {240, 960, 975, 375},      "输入：",         Heading, kNavy,       kHighlightText, Qt::AlignLeft},
      {"Label5(8)",  {1680, 1620, 1695, 255},   "竖轴放大倍率：", Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label5(9)",  {1680, 2200, 1815, 255},   "剖面右端方位：", Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label5(3)",  {4320, 2200, 375, 255},    "度",             Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label5(0)",  {600, 2640, 1215, 255},    "岩层产状：",     Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label5(1)",  {600, 3180, 495, 255},     "倾向",           Body,    kButtonText, kButtonFace,    Qt::AlignLeft},
      {"Label5(2)",  {2160, 3180, 1095, 255},   "度   倾角",      Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label5(4)",  {4320, 3180, 375, 255},    "度",             Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label4(3)",  {240, 3840, 1575, 255},    "计算结果：",     Heading, kNavy,       kHighlightText, Qt::AlignLeft},
      {"Label5(7)",  {720, 4380, 855, 255},     "视倾角",         Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label2",     {1560, 4380, 615, 255},    "",               Body,    kRed,        kHighlightText, Qt::AlignHCenter, ResultLabel::Label2, "视倾角"},
      {"Label5(16)", {2280, 4380, 1455, 255},   "度  绘图示意",   Body,    kButtonText, kHighlightText, Qt::AlignLeft},
      {"Label6",     {3960, 4300, 615, 375},    "",               Symbol,  kRed,        kHighlightText, Qt::AlignHCenter, ResultLabel::Label6, "绘图示意"},
      {"Label1(1)",  {2520, 5040, 2775, 255},   ContactLine(),    Contact, kButtonText, kButtonFace,    Qt::AlignRight},
  }};
  // clang-format on
  return labels;
}

const std::array<InputBoxLayout, kInputs.size()>& FormInputBoxes() {
  // Sized by its rows, so that a box missing here stops the build.
  // clang-format off
  static const std::array<InputBoxLayout, kInputs.size()> boxes = std::to_array<InputBoxLayout>({
      // field, name, rectangle, text at start, length, background, alignment, tab index,
      // tab stop, and the name a screen reader gives the box
      {Text1, "Text1", {3360, 1560, 855, 375}, "1", 3, kScrollBars,       Qt::AlignHCenter, 5, false, "竖轴放大倍率"},
      {Text2, "Text2", {3360, 2160, 855, 375}, "",  6, kWindowBackground, Qt::AlignRight,   1, true,  "剖面右端方位"},
      {Text3, "Text3", {1200, 3120, 855, 375}, "",  6, kWindowBackground, Qt::AlignRight,   2, true,  "倾向"},
      {Text4, "Text4", {3360, 3120, 855, 375}, "",  4, kWindowBackground, Qt::AlignRight,   3, true,  "倾角"},
  });
  // clang-format on
  return boxes;
}

const std::array<LineLayout, 8>& FormLines() {
  static const std::array<LineLayout, 8> lines{{
      // input frame
      {"Line1(0)", 480, 1320, 4920, 1320},
      {"Line2", 480, 3600, 4920, 3600},
      {"Line4", 480, 1320, 480, 3600},
      {"Line3", 4920, 1320, 4920, 3600},
      // result frame
      {"Line1(1)", 480, 4200, 4920, 4200},
      {"Line1(2)", 480, 4800, 4920, 4800},
      {"Line5", 480, 4200, 480, 4800},
      {"Line10", 4920, 4200, 4920, 4800},
  }};
  return lines;
}

const PictureLayout& FormLogo() {
  static const PictureLayout logo{"Image1",
                                  {4080, 120, 1005, 1005},
                                  ":/logo.ppm",
                                  "Quillomar 标志",
                                  "双击显示关于本程序的信息"};
  return logo;
}

}  // namespace quillomar
