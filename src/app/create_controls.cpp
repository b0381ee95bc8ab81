// Control creation: the controls made from their table rows, one after
// another, each taking all its design settings before its events are bound,
// so that no handler runs for a design start value.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>

#include <stdexcept>
#include <vector>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "content/named_pictures.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "platform/text_area.h"
#include "platform/zoom_style.h"

namespace corvanel {

namespace {

// The style clips a pop-up menu's row text to two pixels inside the frame
// and centres it by the font's tall ascent: in the designed 20-pixel height
// the 16-pixel text lost its descenders. Here the row may use the whole
// inside of the frame, its centre raised so the letters sit within it.
class PopupMenuStyle : public ZoomStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    QRect rect = ZoomStyle::subControlRect(control, option, sub, widget);
    if (control == CC_ComboBox && sub == SC_ComboBoxEditField) {
      rect.setTop(option->rect.top() - 2);
      rect.setBottom(option->rect.bottom() - 1);
    }
    return rect;
  }
};

QFont ControlFont(const ControlRow& row, double zoom = 1.0) {
  QFont font(QString::fromUtf8(kControlFont));
  font.setPixelSize(ZoomedLength(row.FontSize, zoom));
  font.setBold(row.Bold);
  return font;
}

Qt::Alignment HorizontalAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return Qt::AlignHCenter;
    case TextAlign::Right:
      return Qt::AlignRight;
    case TextAlign::Left:
      break;
  }
  return Qt::AlignLeft;
}

void ApplyBarSettings(QAbstractSlider& bar, const ControlRow& row) {
  bar.setFocusPolicy(Qt::StrongFocus);
  bar.setRange(row.Minimum, row.Maximum);
  bar.setSingleStep(1);
  bar.setPageStep(row.PageStep);
  bar.setValue(row.Value);
  bar.setTracking(true);  // every value while the thumb is dragged
  // A scroll bar steps like a page scroller by default (Right and the wheel
  // moving back, Page Up toward the minimum); these bars set a value, so
  // Right, Up, Page Up and the wheel away from the user raise it.
  bar.setInvertedControls(false);
}

// Makes the control of a row on its page.
QWidget* MakeControl(const ControlRow& row, QWidget* page) {
  switch (row.Kind) {
    case ControlKind::Canvas:
      return new Canvas(page);
    case ControlKind::ScrollBar:
      return new QScrollBar(Qt::Horizontal, page);
    case ControlKind::Slider:
      return new QSlider(Qt::Horizontal, page);
    case ControlKind::PopupMenu:
      return new QComboBox(page);
    case ControlKind::CheckBox:
      return new QCheckBox(page);
    case ControlKind::Label:
      return new QLabel(page);
    case ControlKind::TextArea:
      return new TextArea(page);
    case ControlKind::TabPanel:
      break;
  }
  throw std::logic_error(std::string("no page control of that kind: ") + row.Name);
}

void ApplySettings(QWidget& widget, const ControlRow& row, QStyle* popupMenuStyle) {
  switch (row.Kind) {
    case ControlKind::Canvas:
      widget.setFocusPolicy(Qt::NoFocus);
      widget.setAttribute(Qt::WA_OpaquePaintEvent, row.Opaque);
      break;
    case ControlKind::ScrollBar:
      ApplyBarSettings(static_cast<QScrollBar&>(widget), row);
      break;
    case ControlKind::Slider: {
      auto& slider = static_cast<QSlider&>(widget);
      ApplyBarSettings(slider, row);
      slider.setTickPosition(QSlider::NoTicks);
      break;
    }
    case ControlKind::PopupMenu: {
      auto& menu = static_cast<QComboBox&>(widget);
      menu.setStyle(popupMenuStyle);
      menu.setFont(ControlFont(row));
      menu.addItems(MenuRows(row.Rows));
      menu.setCurrentIndex(row.Value);
      break;
    }
    case ControlKind::CheckBox: {
      auto& box = static_cast<QCheckBox&>(widget);
      box.setFont(ControlFont(row));
      box.setText(QString::fromUtf8(row.Text));
      box.setChecked(row.Checked);
      break;
    }
    case ControlKind::Label: {
      auto& label = static_cast<QLabel&>(widget);
      label.setFont(ControlFont(row));
      label.setText(QString::fromUtf8(row.Text));
      label.setAlignment(Qt::AlignVCenter | HorizontalAlignment(row.Align));
      label.setWordWrap(row.MultiLine);
      QPalette palette = label.palette();
      palette.setColor(QPalette::WindowText,
                       QColor(row.TextColor.r, row.TextColor.g, row.TextColor.b));
      label.setPalette(palette);
      break;
    }
    case ControlKind::TextArea: {
      auto& area = static_cast<QTextEdit&>(widget);
      QPalette palette = area.palette();
      palette.setColor(QPalette::Base, Qt::white);
      palette.setColor(QPalette::Text, Qt::black);
      area.setPalette(palette);
      area.setFont(ControlFont(row));
      area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      area.setTabChangesFocus(true);
      SetStyledText(&area, QString::fromUtf8(row.Text), QString::fromUtf8(kControlFont),
                    row.FontSize);
      break;
    }
    case ControlKind::TabPanel:
      break;
  }
  if (*row.HelpTag != '\0') {
    widget.setToolTip(QString::fromUtf8(row.HelpTag));
  }
  widget.setVisible(!row.Hidden);
}

// One page for each tab, captioned as the tab is.
void ApplyTabPanelSettings(QTabWidget& tabs, const ControlRow& row, std::vector<QWidget*>& pages) {
  tabs.setFont(ControlFont(row));
  for (const QString& caption : TabCaptions()) {
    auto* page = new QWidget;
    // The panel is transparent over the window: each page shows the
    // window's back colour, not the style's pane colour.
    page->setAutoFillBackground(true);
    tabs.addTab(page, caption);
    pages.push_back(page);
  }
  tabs.setCurrentIndex(row.Value);
  tabs.setToolTip(QString::fromUtf8(row.HelpTag));
  tabs.setVisible(true);
}

}  // namespace

void CorvanelWindow::CreateControls() {
  QTabWidget* tabs = nullptr;
  std::vector<QWidget*> pages;
  // Owned by the window, so it outlives the menus that use it.
  auto* popupMenuStyle = new PopupMenuStyle;
  popupMenuStyle->setParent(this);
  for (const ControlRow& row : ControlTable()) {
    QWidget* widget = nullptr;
    if (row.Kind == ControlKind::TabPanel) {
      tabs = new QTabWidget(content_);
      tabs->setObjectName(QString::fromUtf8(row.Name));
      controls_.insert(tabs->objectName(), tabs);
      // Placed before its settings show it: a control shown before it has
      // a size first sizes itself to its content, which loads the fonts of
      // every hidden page before the first paint.
      layout_->Add(tabs, row.Rect, row.Locks);
      ApplyTabPanelSettings(*tabs, row, pages);
      widget = tabs;
    } else {
      if (tabs == nullptr || row.Tab < 0 || row.Tab >= static_cast<int>(pages.size())) {
        throw std::logic_error(std::string("no page for control ") + row.Name);
      }
      widget = MakeControl(row, pages[row.Tab]);
      widget->setObjectName(QString::fromUtf8(row.Name));
      controls_.insert(widget->objectName(), widget);
      // The design settings hold no backdrop, so the logo survives them.
      if (IsLogoCanvas(row)) {
        static_cast<Canvas*>(widget)->SetBackdrop(NamedPicture(QStringLiteral("Quenmoorsmall")));
      }
      layout_->Add(widget, row.Rect, row.Locks);
      ApplySettings(*widget, row, popupMenuStyle);
      if (row.Kind == ControlKind::Canvas || row.Kind == ControlKind::TextArea) {
        zoom_->WatchWheelOver(*widget);
      }
    }

    // Last: bind its events.
    BindEvents(*widget);
  }

  layout_->Apply();
}

void CorvanelWindow::ZoomControls(double zoom) {
  for (const ControlRow& row : ControlTable()) {
    if (row.FontSize <= 0) continue;
    auto* widget = Control<QWidget>(QString::fromUtf8(row.Name));
    // A text area shows its own text magnified, its font and all.
    if (auto* area = qobject_cast<TextArea*>(widget)) {
      area->SetZoom(zoom);
      continue;
    }
    widget->setFont(ControlFont(row, zoom));
  }
}

QList<QString> CorvanelWindow::BoundHandlers(const QString& control) const {
  const auto found = boundHandlers_.find(control);
  return found == boundHandlers_.end() ? QList<QString>{} : found->second;
}

}  // namespace corvanel
