// Los datos de referencia de la demostración no engañan: las filas del libro de IVA que escriben las
// importaciones tienen su tipo de comprobante (el papel de trabajo de IVA las une por el tipo y sin él
// las dejaría afuera sin decir nada), y cada parte tiene su propio CUIT, válido, que llevan también sus
// camiones y sus establecimientos.
#include "demostracion_prueba.h"
#include "core/base/Importe.h"
#include "core/sesion/basFuncionesClaves.h"
#include "platform/GrillaPlanilla.h"
#include "tools/Form1.h"
#include "vat/clsIVA.h"
#include <QLineEdit>
#include <QPushButton>

using namespace basConexiones;

namespace {

class ReferenciasDemostracion : public PruebaDemostracion {
protected:
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        PruebaDemostracion::SetUp();
    }
};

TEST_P(ReferenciasDemostracion, LasFilasQueEscribenLasImportacionesTienenSuTipo) {
    // La planilla de IVA ventas del botón 36 de la ventana de herramientas (10 la letra A, 20 las
    // demás) y la facturación de energía de la importación del padrón (800 la A, 801 las demás).
    for (int tipo : {10, 20, 800, 801})
        EXPECT_FALSE(ValorConsulta(QStringLiteral("SELECT Nombre FROM TiposComprobantes WHERE TipoComprobanteId = ?"), {tipo}).toString().isEmpty())
            << tipo;
    // La planilla de diciembre por el botón 36: el papel de trabajo de la cuenta 886 tiene sus dos filas.
    GrillaPlanilla g;
    const int h = g.AgregarHoja(QStringLiteral("Hoja1"));
    const char* celdas[][5] = {{"10/12/2026", "A-0003-00001234", "LOPEZ HNOS", "100", "21"}, {"11/12/2026", "B-0005-00000077", "CONSUMIDOR", "50", "10.5"}};
    for (int f = 0; f < 2; ++f) {
        g.Escribir(h, f + 1, 0, QString::fromLatin1(celdas[f][0]));
        g.Escribir(h, f + 1, 1, QString::fromLatin1(celdas[f][1]));
        g.Escribir(h, f + 1, 2, QString::fromLatin1(celdas[f][2]));
        g.EscribirNumero(h, f + 1, 4, QString::fromLatin1(celdas[f][3]));
        g.EscribirNumero(h, f + 1, 5, QString::fromLatin1(celdas[f][4]));
    }
    const QString libro = carpeta() + QStringLiteral("/ventas.xlsx");
    g.Guardar(libro);
    {
        Form1 ventana;
        ventana.Ruta->setText(libro);
        ventana.Command(36)->click();
    }
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("fin!!!")});
    QStringList papel;
    for (Recordset r = clsIVA().FilasPapelTrabajo(QDate(2026, 12, 1), QDate(2026, 12, 31), QStringLiteral("886"), false); !r.Eof(); r.MoveNext())
        papel << QStringLiteral("%1|%2").arg(r.Valor(QStringLiteral("CODDET")).toString(), Importe::Desde(r.Valor(QStringLiteral("GRABADO"))).Texto(2));
    EXPECT_EQ(papel, (QStringList{"10|100.00", "20|50.00"}));
}

TEST_P(ReferenciasDemostracion, CadaParteTieneSuCuit) {
    QStringList repetidos, invalidos;
    for (Recordset r = GetRs(QStringLiteral("SELECT CUIT, COUNT(*) FROM Clientes WHERE COALESCE(CUIT, '') <> '' GROUP BY CUIT")); !r.Eof(); r.MoveNext()) {
        if (r.Valor(1).toInt() != 1) repetidos << r.Valor(0).toString();
        if (!basFunciones::ValidarCuit(r.Valor(0).toString())) invalidos << r.Valor(0).toString();
    }
    EXPECT_EQ(repetidos, QStringList());
    EXPECT_EQ(invalidos, QStringList());
    // Los camiones y los establecimientos de cada parte llevan el CUIT de su parte.
    for (const char* tabla : {"ClientesCamiones", "ClientesCampos"})
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1 x JOIN Clientes c ON c.ClienteId = x.ClienteId WHERE x.cuit <> c.CUIT")
                                    .arg(QLatin1String(tabla)))
                      .toInt(),
                  0)
            << tabla;
    // El de la cooperativa es el de su planta de acopio (la parte "empresa" de los granos) y el de su
    // pedido de los códigos de las cartas de porte; ninguna otra parte lo lleva.
    const QString cooperativa = GetRs(QStringLiteral("SELECT cuit FROM Parametros"), {}, false, S()).Valor(0).toString();
    ASSERT_FALSE(cooperativa.isEmpty());
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT NroCtaCte FROM Clientes WHERE CUIT = ?"), {cooperativa}), {"NroCtaCte"}), QStringList{"99999"});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT WSCTGCUIT FROM Parametros")).toString(), cooperativa);
}

ERP_INSTANCIAR_MOTORES(ReferenciasDemostracion);

} // namespace
