#include "window/colours/scheme_colours.h"

#include <QApplication>
#include <QEvent>

namespace quillomar {
namespace {

class SchemeColours : public QObject {
 public:
  SchemeColours(QWidget* control, QPalette::ColorRole textRole, FormColour text,
                QPalette::ColorRole backgroundRole, FormColour background, double minimumContrast)
      : QObject(control),
        control_(control),
        textRole_(textRole),
        text_(text),
        backgroundRole_(backgroundRole),
        background_(background),
        minimumContrast_(minimumContrast) {
    Apply();
    control->installEventFilter(this);
    // A new scheme that leaves the control's own palette as it was, as one
    // that changes only the roles it sets does, still reaches its window.
    control->window()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::PaletteChange:
      case QEvent::ApplicationPaletteChange:
      case QEvent::StyleChange: Apply(); break;
      default: break;
    }
    return false;
  }

 private:
  // Setting the palette that the control already has sends no PaletteChange,
  // so the one that this sets off ends here.
  void Apply() {
    const ControlColours colours = ResolveLegibleColours(
        text_, background_, QApplication::palette(control_), minimumContrast_);
    QPalette palette = control_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, textRole_, colours.text);
      if (backgroundRole_ != QPalette::NoRole) {
        palette.setColor(group, backgroundRole_, colours.background);
      }
    }
    control_->setPalette(palette);
  }

  QWidget* control_;
  QPalette::ColorRole textRole_;
  FormColour text_;
  QPalette::ColorRole backgroundRole_;
  FormColour background_;
  double minimumContrast_;
};

}  // namespace

void FollowColourScheme(QWidget* control, QPalette::ColorRole textRole, FormColour text,
                        QPalette::ColorRole backgroundRole, FormColour background,
                        double minimumContrast) {
  new SchemeColours(control, textRole, text, backgroundRole, background, minimumContrast);
}

}  // namespace quillomar
