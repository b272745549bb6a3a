// The standard texts Qt draws itself, in Spanish.
#include <QMessageBox>

#include "Ventana.h"
#include "interfaz/Traduccion.h"

using namespace piramide;

class CastellanoTest : public PruebaVentana {
    Q_OBJECT

  private slots:
    void botonesEnCastellano();
};

void CastellanoTest::botonesEnCastellano() {
    QVERIFY(cargarTraduccionesQt(*QCoreApplication::instance()));
    QMessageBox caja;
    caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(caja.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
             QStringLiteral("Aceptar"));
    QCOMPARE(caja.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Cancelar"));
}

QTEST_MAIN(CastellanoTest)
#include "CastellanoTest.moc"
