// Las palabras de la rendición de sucursales en la caja de comandos de las utilidades: solo con el
// derecho de la carga de movimientos de caja (mnuMovCaja); con él exportan e importan y avisan.
#include "CajasPrueba.h"
#include "core/principal/Palabras.h"
#include "PantallaPrueba.h"
#include "ProgramaPrueba.h"
#include "SeguridadPrueba.h"
#include "core/base/Dialogos.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PalabrasRendicion : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        cierre = carpeta() + QStringLiteral("/cierre");
        FijarInstalacion("RendicionCarpetaCierre", cierre);
        FijarInstalacion("RendicionCarpetaSucursal02", cierre);
        basConexiones::EjecutarDirecto("UPDATE Parametros SET CajaRendicion = 2000015, CajaPrefijoAsiento = 12000000");
    }
    void ingresar(const char* usuario, const char* clave) {
        ASSERT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(usuario), QString::fromLatin1(clave)), 0);
        dialogos().Limpiar();
    }
    void ejecutar(const QString& texto) {
        caja.Text1->setText(texto);
        caja.Command1->click();
    }
    FrmUtilerias caja;
    QString cierre;
};

TEST_P(PalabrasRendicion, SoloConElDerechoDeLaCajaExportanEImportan) {
    ingresar("Gomez", "ocho");   // facturación: sin mnuMovCaja
    for (const char* p : {"RENDICION_EXPORTAR", "RENDICION_EXPORTAR_CENTRO", "RENDICION_IMPORTAR", "RENDICION_IMPORTAR_CENTRO"}) {
        dialogos().Limpiar();
        ejecutar(QString::fromLatin1(p).toLower());
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(p))});
    }

    ingresar("ADMIN", "clave");
    ejecutar(QStringLiteral("RENDICION_EXPORTAR"));
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay movimientos pendientes de rendir"});

    // Un movimiento con un tabulador y un carácter que la página 1252 no tiene en su nota: el aviso
    // dice qué campo de qué fila cambió.
    crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(1).asiento(12000001).fecha(QDate(2024, 3, 15)).nota(QString::fromUtf8("Cuota\tmarzo ✓"))
                             .renglon(QVariant(1), 100, 0).renglon(QVariant(2), 0, 100));
    dialogos().Limpiar();
    ejecutar(QStringLiteral(" rendicion_exportar "));
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos()[0].startsWith("Rendición 2000015 exportada: 1 movimientos.\n\nSe cambió 1 campo en 1 fila "))
        << dialogos().Textos()[0].toStdString();
    EXPECT_TRUE(dialogos().Textos()[0].contains("\nAsiento 12000001 del 15/03/2024, comprobante de caja: Nota\n")) << dialogos().Textos()[0].toStdString();
    EXPECT_EQ(QDir(cierre).entryList(QDir::Files).size(), 6);

    // En la casa central (la misma base vacía): número y fecha, y el aviso.
    for (const char* t : {"MovCaja", "MovCajaDetalle"}) basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    dialogos().Limpiar();
    dialogos().ResponderEntrada("2000015");
    dialogos().ResponderEntrada("20/03/2024");
    ejecutar(QStringLiteral("RENDICION_IMPORTAR"));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Rendición 2000015 importada con fecha 20/03/2024: 1 movimientos."))
        << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ValorConsulta("SELECT Fecha FROM MovCaja WHERE Rendicion = 2000015").toDateTime().date(), QDate(2024, 3, 20));
    dialogos().Limpiar();
    dialogos().ResponderEntrada("2000015");
    ejecutar(QStringLiteral("RENDICION_IMPORTAR_CENTRO"));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Número de rendición", "Rendicion ya importada"}));
}


// El programa entregado, sobre la empresa de demostración: la sucursal exporta sus movimientos sin
// rendir y la misma rendición ya no se puede importar otra vez.
TEST(ProgramaEntregado, LaRendicionDeLaSucursalDesdeLaCajaDeComandos) {
    QTemporaryDir dir;
    const QString exportar = QStringLiteral("mnuHerramientas>Text1=RENDICION_EXPORTAR>?mensaje=1>Command1");
    const QString importar = QStringLiteral("mnuHerramientas>Text1=RENDICION_IMPORTAR>?entrada=1>?entrada=15/12/2026>?mensaje=1>Command1");
    const QString sinPendientes = QStringLiteral("mnuHerramientas>Text1=RENDICION_EXPORTAR_CENTRO>?mensaje=1>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {exportar, importar, sinPendientes},
                                   "RendicionCarpetaCierre=" + (dir.path() + "/datos").toUtf8() + "\n");
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const QString todo = s.lineas.join(" | ");
    bool exportada = false;
    for (const QString& l : s.lineas) exportada = exportada || (l.startsWith("dialogo ") && l.contains("Rendición 99999999 exportada: "));
    EXPECT_TRUE(exportada) << todo.toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + "/datos/MovCaja99999999.txt")) << todo.toStdString();
    EXPECT_TRUE(todo.contains("Rendicion ya importada")) << todo.toStdString();
    EXPECT_TRUE(todo.contains("No hay movimientos pendientes de rendir")) << todo.toStdString();
    for (const char* p : {"RENDICION_EXPORTAR", "RENDICION_EXPORTAR_CENTRO", "RENDICION_IMPORTAR", "RENDICION_IMPORTAR_CENTRO"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuMovCaja").arg(QLatin1String(p)))) << p << ": " << todo.toStdString();
}

ERP_INSTANCIAR_MOTORES(PalabrasRendicion);

} // namespace
