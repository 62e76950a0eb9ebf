// Opens a KVTML file with KDE's own library and saves it again, as Parley and
// KWordQuiz do when a user opens a file and saves it:
//   kde_resave IN.kvtml OUT.kvtml
#include <KEduVocDocument>
#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: kde_resave IN.kvtml OUT.kvtml\n");
    return 2;
  }
  KEduVocDocument document;
  const auto in = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]));
  if (document.open(in, KEduVocDocument::FileIgnoreLock) != KEduVocDocument::NoError) {
    std::fprintf(stderr, "kde_resave: cannot open %s\n", argv[1]);
    return 1;
  }
  document.setGenerator(QStringLiteral("Parley"));
  const auto out = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]));
  if (document.saveAs(out, KEduVocDocument::Kvtml, KEduVocDocument::FileIgnoreLock) !=
      KEduVocDocument::NoError) {
    std::fprintf(stderr, "kde_resave: cannot save %s\n", argv[2]);
    return 1;
  }
  return 0;
}
