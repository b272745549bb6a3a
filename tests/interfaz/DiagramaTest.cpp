#include <QtTest>
class DiagramaTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(DiagramaTest)
#include "DiagramaTest.moc"
