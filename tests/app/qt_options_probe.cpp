// Makes a QApplication from its arguments and prints, one a line, those Qt
// left: the command-line tests compare Qt's own reading with the program's.
#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  for (int i = 1; i < argc; ++i) std::printf("%s\n", argv[i]);
  return 0;
}
