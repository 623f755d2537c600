#include "form_logic/dip_recalculation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calc/input_quantity.h"

namespace quillomar {
namespace {

// A window without a display: it keeps the box texts and the captions, raises
// Change synchronously whenever a box's text changes, and only then, as
// QLineEdit::setText does, and logs what the user would see.
class FakeForm : public DipForm {
 public:
  explicit FakeForm(std::string decimalMark = ".") : recalculation_(*this, std::move(decimalMark)) {
    boxes_[Place(InputField::Text1)] = "1";
  }

  // The user's edit of a box: a new text, then its Change.
  void Type(InputField box, const std::string& text) {
    log_.push_back("type " + text);
    SetInputText(box, text);
  }

  // A text the box already holds, as if the window had been built with it.
  void Preset(InputField box, const std::string& text) { boxes_[Place(box)] = text; }

  std::string InputText(InputField box) const override { return boxes_[Place(box)]; }

  void SetInputText(InputField box, std::string_view text) override {
    if (boxes_[Place(box)] == text) return;
    boxes_[Place(box)] = text;
    recalculation_.RecalculateDip();
  }

  void SetCaption(ResultLabel label, std::string_view caption) override {
    (label == ResultLabel::Label2 ? label2_ : label6_) = caption;
    log_.push_back((label == ResultLabel::Label2 ? "Label2=" : "Label6=") + std::string(caption));
  }

  void ShowErrorMessage(std::string_view prompt, std::string_view title) override {
    log_.push_back("message " + std::string(prompt) + " / " + std::string(title) +
                   " over Label2=" + label2_ + " Label6=" + label6_);
  }

  void Announce(std::string_view sentence) override {
    log_.push_back("say " + std::string(sentence));
  }

  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  const std::string& Box(InputField box) const { return boxes_[Place(box)]; }

 private:
  DipRecalculation recalculation_;
  std::array<std::string, kInputs.size()> boxes_;
  std::string label2_, label6_;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST(DipRecalculation, AResultOverwritesTheCaptionsWithoutBlankingThem) {
  FakeForm form;
  form.Type(InputField::Text4, "3");
  form.Type(InputField::Text3, "60");
  EXPECT_EQ(form.TakeLog(), (Log{"type 3", "Label2=3", "Label6=\\", "say 视倾角 3 度，向剖面右端倾斜",
                                 "type 60", "Label2=1.5", "Label6=\\",
                                 "say 视倾角 1.5 度，向剖面右端倾斜"}));
}

TEST(DipRecalculation, OnlyAChangeOfWhatTheLabelsShowIsAnnounced) {
  FakeForm form;
  form.Type(InputField::Text4, "3");
  form.TakeLog();
  // "3." reads as 3, and an azimuth of 360 is one of 0: the labels stay.
  form.Type(InputField::Text4, "3.");
  form.Type(InputField::Text2, "360");
  form.Type(InputField::Text3, "180");
  EXPECT_EQ(form.TakeLog(), (Log{"type 3.", "Label2=3", "Label6=\\",
                                 "type 360", "Label2=3", "Label6=\\",
                                 "type 180", "Label2=3", "Label6=/",
                                 "say 视倾角 3 度，向剖面左端倾斜"}));
}

// The boxes hold a factor of 1, an azimuth of 0 and a true dip of 45; the dip
// direction is typed.
TEST(DipRecalculation, TheRegionalDecimalMarkIsReadAsAPointToo) {
  struct Case {
    const char* mark;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {",", "60,5", "26,22"},  // as 60.5, in the mark it is written with
      {",", "60.5", "26,22"},  // the point stays one
      {",", "6,0,5", "44,84"}, // as 6.0.5: the second mark ends the numeral
      {".", "60,5", "26.57"}, // as 60: the comma ends the numeral
      {"\xD9\xAB", "60\xD9\xAB" "5", "26\xD9\xAB" "22"},  // the Arabic decimal separator
  };
  for (const Case& c : cases) {
    FakeForm form(c.mark);
    form.Preset(InputField::Text2, "0");
    form.Preset(InputField::Text4, "45");
    form.Type(InputField::Text3, c.typed);
    const Log log = form.TakeLog();
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[1], std::string("Label2=") + c.shown) << c.mark << " " << c.typed;
  }
}

TEST(DipRecalculation, ARejectionShowsTheMessageOverTheOldResultThenBlanksResetsAndReruns) {
  using enum InputField;
  struct Case {
    const char* why;
    std::vector<std::pair<InputField, std::string>> typed;  // the last one is refused
    Log log;                                                 // of the last one
    InputField refused;
    std::string reset;
  };
  const std::string message = "message 输入数据有误！ / 输入数据有误！ over ";
  const Case cases[] = {
      {"a true dip of 90 is emptied, which leaves a true dip of 0",
       {{Text4, "9"}, {Text4, "90"}},
       {"type 90", message + "Label2=9 Label6=\\", "Label2=", "Label6=",
        // The nested run on the reset box; the outer run writes nothing after it.
        "Label2=0", "Label6=-", "say 视倾角 0 度，水平"},
       Text4, ""},
      {"a negative factor is reset to 1; a lone minus read as 0 before",
       {{Text4, "45"}, {Text1, "-"}, {Text1, "-2"}},
       {"type -2", message + "Label2=0 Label6=-", "Label2=", "Label6=", "Label2=45", "Label6=\\",
        "say 视倾角 45 度，向剖面右端倾斜"},
       Text1, "1"},
  };
  for (const Case& c : cases) {
    FakeForm form;
    for (const auto& [box, text] : c.typed) {
      form.TakeLog();
      form.Type(box, text);
    }
    EXPECT_EQ(form.TakeLog(), c.log) << c.why;
    EXPECT_EQ(form.Box(c.refused), c.reset) << c.why;
  }
}

TEST(DipRecalculation, EveryBoxOutOfRangeGetsItsOwnMessageInTurn) {
  FakeForm form;
  form.Preset(InputField::Text2, "400");
  form.Preset(InputField::Text3, "-5");
  form.Preset(InputField::Text4, "90");
  form.Type(InputField::Text1, "-1");

  const std::string message = "message 输入数据有误！ / 输入数据有误！ over Label2=";
  EXPECT_EQ(form.TakeLog(), (Log{
      "type -1", message + " Label6=", "Label2=", "Label6=",  // Text1, reset to 1
      message + " Label6=", "Label2=", "Label6=",             // Text2, reset to empty
      message + " Label6=", "Label2=", "Label6=",             // Text3
      message + " Label6=", "Label2=", "Label6=",             // Text4
      "Label2=0", "Label6=-", "say 视倾角 0 度，水平"}));
  EXPECT_EQ(form.Box(InputField::Text1), "1");
  EXPECT_EQ(form.Box(InputField::Text2), "");
  EXPECT_EQ(form.Box(InputField::Text3), "");
  EXPECT_EQ(form.Box(InputField::Text4), "");
}

}  // namespace
}  // namespace quillomar
