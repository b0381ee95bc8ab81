// The yardstick for Corvanel's start-up: a bare Qt Widgets window of the
// main window's size holding one tab panel, started the way Corvanel is.
// What it costs to start is the platform's own share (libraries, fonts,
// the platform plugin); scripts/startup_time.sh times both.
#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tabs = new QTabWidget(&window);
  tabs->addTab(new QWidget, QStringLiteral("Page"));
  layout->addWidget(tabs);
  window.resize(1024, 756);
  window.show();
  return QApplication::exec();
}
