#include <QtTest>
class VentanaTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(VentanaTest)
#include "VentanaTest.moc"
