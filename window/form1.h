#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "calc/input_quantity.h"
#include "form_logic/dip_form.h"
#include "form_logic/dip_recalculation.h"
#include "window/spoken_notice.h"

namespace quillomar {

// The calculator's one window. It holds its controls and forwards their
// events: every change of an input box to the recalculation, a double-click
// on the logo to the About message.
class Form1 : public QWidget, private DipForm {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::string InputText(InputField box) const override;
  void SetInputText(InputField box, std::string_view text) override;
  void SetCaption(ResultLabel label, std::string_view caption) override;
  void ShowErrorMessage(std::string_view prompt, std::string_view title) override;
  void Announce(std::string_view sentence) override;
  void ShowAbout();
  void ShowPageUnderScheme();
  void GiveIcon();

  QLineEdit* Box(InputField box) const { return inputBoxes_[Place(box)]; }

  // The background picture: its page and the mark on it (see
  // assets/background_page.h), and both as the colour scheme shows them.
  QImage mark_;
  QRgb pageShown_ = 0;
  QImage markShown_;
  std::array<QLineEdit*, kInputs.size()> inputBoxes_{};
  std::array<QLabel*, 2> resultLabels_{};  // Label2 and Label6
  SpokenNotice* notice_ = nullptr;
  bool iconGiven_ = false;  // see GiveIcon
  DipRecalculation recalculation_;
};

}  // namespace quillomar
