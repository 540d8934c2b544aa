// Grabación de una cuenta: código único en el alta, cuenta integradora, nivel e integradora como
// se guardan, nombre en mayúsculas; la copia a la base compañera y sus fallas.
#include "plan_prueba.h"
#include "core/base/basError.h"

using basConexiones::GetRs;
using basConexiones::Tabla;

namespace {

class GrabarCuenta : public PruebaPlan {
protected:
    /// Una cuenta nueva por la clase, sin grabar.
    static void nueva(ClsPlanCuentas& c, const QVariant& codigo, const QVariant& nombre, const QVariant& nivel,
                      const QVariant& imputa) {
        c.Agregar();
        if (!codigo.isNull()) c.SetCampos(QStringLiteral("Codigo"), codigo);
        if (!nombre.isNull()) c.SetCampos(QStringLiteral("Nombre"), nombre);
        if (!nivel.isNull()) c.SetCampos(QStringLiteral("Tip_Cta"), nivel);
        if (!imputa.isNull()) c.SetCampos(QStringLiteral("Imputa"), imputa);
    }
    static QVariantList fila(const QString& codigo, const QString& base = QString()) {
        Recordset r = GetRs(QStringLiteral("SELECT * FROM %1 WHERE Codigo = ?").arg(Tabla(base, QStringLiteral("PlanCuentas"))),
                            {codigo});
        QVariantList v;
        if (r.RecordCount() == 0) return v;
        for (int i = 0; i < r.FieldCount(); ++i) v << r.Valor(i);
        return v;
    }
};

TEST_P(GrabarCuenta, ReglasDelAltaYValoresQueGuarda) {
    planChico();
    const QVariant nulo;
    struct Caso {
        const char* caso;
        QVariant codigo, nombre, nivel, imputa;
        const char* mensaje;       // vacío = se graba
        const char* nivelGuardado;
        QVariant imputaGuardada;   // Null = se guarda Null
        const char* nombreGuardado;
    };
    const Caso casos[] = {
        {"código que ya existe", "01010101", "OTRA CAJA", "4", "01010100", "El numero de cuenta ya existe", "", nulo, ""},
        {"integradora que no existe", "01010102", "BANCO", "4", "01019900", "La Cuenta Integradora no Existe", "", nulo, ""},
        {"un título no mira la integradora", "09000000", "ORDEN", "1", "77000000", "", "01", "77000000", "ORDEN"},
        {"sin integradora no la mira", "01010103", "VALORES", "4", nulo, "", "04", nulo, "VALORES"},
        {"nivel vacío es 04", "01010104", "BANCO NACION", nulo, "01010100", "", "04", "01010100", "BANCO NACION"},
        {"nivel 4 es 04", "01010105", "BANCO PROVINCIA", "4", "01010100", "", "04", "01010100", "BANCO PROVINCIA"},
        {"integradora vacía es Null", "01020000", "CREDITOS", "2", "", "", "02", nulo, "CREDITOS"},
        {"nombre recortado y en mayúsculas", "01010106", " caja chica ", "4", " 01010100 ", "", "04", "01010100", "CAJA CHICA"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        const qint64 antes = cuentas();
        ClsPlanCuentas c;
        nueva(c, k.codigo, k.nombre, k.nivel, k.imputa);
        QString origen, texto;
        const int numero = NumeroDeError([&] { c.grabar(); }, &origen, &texto);
        if (*k.mensaje) {
            EXPECT_EQ(numero, 1);
            EXPECT_EQ(origen, "Cuenta");
            EXPECT_EQ(texto, QString::fromUtf8(k.mensaje));
            EXPECT_EQ(cuentas(), antes);
            continue;
        }
        ASSERT_EQ(numero, 0) << texto.toStdString();
        EXPECT_EQ(cuentas(), antes + 1);
        const QString codigo = k.codigo.toString();
        EXPECT_EQ(ValorConsulta("SELECT Tip_Cta FROM PlanCuentas WHERE Codigo = ?", {codigo}).toString(), k.nivelGuardado);
        const QVariant imputa = ValorConsulta("SELECT Imputa FROM PlanCuentas WHERE Codigo = ?", {codigo});
        EXPECT_EQ(imputa.isNull(), k.imputaGuardada.isNull());
        if (!k.imputaGuardada.isNull()) {
            EXPECT_EQ(imputa.toString(), k.imputaGuardada.toString());
        }
        EXPECT_EQ(ValorConsulta("SELECT Nombre FROM PlanCuentas WHERE Codigo = ?", {codigo}).toString(), k.nombreGuardado);
        // La cuenta grabada ya no es un alta: volver a grabarla no choca con ella misma.
        EXPECT_FALSE(c.EsAlta());
        c.SetCampos(QStringLiteral("Cosecha"), QStringLiteral("2024/25"));
        EXPECT_TRUE(c.grabar());
    }
    // Un alta sin código no llega a la base.
    ClsPlanCuentas sinCodigo;
    nueva(sinCodigo, nulo, "SIN CODIGO", "4", nulo);
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { sinCodigo.grabar(); }, nullptr, &texto), 1);
    EXPECT_EQ(texto, basError::Mensajes(7) + "Cuenta");
}

TEST_P(GrabarCuenta, CambiarUnaCuentaExistenteNuncaEsUnCodigoRepetido) {
    const qint64 caja = planChico();
    ClsPlanCuentas c;
    ASSERT_TRUE(c.GetByKey(caja));
    EXPECT_FALSE(c.EsAlta());
    c.SetCampos(QStringLiteral("Nombre"), QStringLiteral("caja central"));
    EXPECT_TRUE(c.grabar());
    ASSERT_TRUE(c.GetByKey(caja));
    c.SetCampos(QStringLiteral("Codigo"), QStringLiteral("01010109"));
    EXPECT_TRUE(c.grabar());
    EXPECT_EQ(ValorConsulta("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?", {caja}).toString(), "01010109");
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM PlanCuentas WHERE CuentaContableId = ?", {caja}).toString(), "CAJA CENTRAL");

    // Lo que termina un alta sin grabar: leer, buscar o moverse.
    c.Agregar();
    EXPECT_TRUE(c.EsAlta());
    c.MoveFirst(QStringLiteral("Codigo"));
    EXPECT_FALSE(c.EsAlta());
    EXPECT_EQ(c.Campos("Codigo").toString(), "01000000");

    // Una imputación de caja que no es un número no se guarda: las búsquedas la leen como número. Sus
    // cifras son '0' a '9' (las arábigo-índicas o de ancho completo se leerían 0).
    for (const char* impCaja : {"A1", "١٢٣", "１２", "12٣"}) {
        SCOPED_TRACE(impCaja);
        ASSERT_TRUE(c.GetByKey(caja));
        c.SetCampos(QStringLiteral("ImpCaja"), QString::fromUtf8(impCaja));
        QString texto;
        EXPECT_EQ(NumeroDeError([&] { c.grabar(); }, nullptr, &texto), 1);
        EXPECT_EQ(texto, QStringLiteral("La Imputación Caja debe ser un número entero: ") + QString::fromUtf8(impCaja));
        EXPECT_EQ(ValorConsulta("SELECT ImpCaja FROM PlanCuentas WHERE CuentaContableId = ?", {caja}).toString(), "0001");
    }
}

TEST_P(GrabarCuenta, ConCopiaLaBaseCompaneraTieneLaMismaCuentaConElMismoId) {
    const QString base = QStringLiteral("durirodoriruv");
    crearBaseCompanera(base);
    planChico();   // la empresa ya tiene cuentas que la compañera no: el id copiado no es el que ésta daría
    Opciones::Activar(QStringLiteral("InstCopiaPlanSegundaBase"));
    ClsPlanCuentas c;
    c.Agregar();
    c.SetCampos(QStringLiteral("Codigo"), QStringLiteral("01010102"));
    c.SetCampos(QStringLiteral("Nombre"), QStringLiteral("banco nacion"));
    c.SetCampos(QStringLiteral("Tip_Cta"), 4);
    c.SetCampos(QStringLiteral("Imputa"), QStringLiteral("01010100"));
    c.SetCampos(QStringLiteral("TrabajaCon"), QStringLiteral("BCO"));
    c.SetCampos(QStringLiteral("Colectiva"), true);
    ASSERT_TRUE(c.grabar());
    const QVariantList empresa = fila(QStringLiteral("01010102"));
    ASSERT_FALSE(empresa.isEmpty());
    EXPECT_EQ(empresa.value(0).toLongLong(), 5);
    EXPECT_EQ(fila(QStringLiteral("01010102"), base), empresa);
    EXPECT_EQ(cuentas(base), 1);

    // Una modificación copia todas las columnas menos el id.
    c.SetCampos(QStringLiteral("Nombre"), QStringLiteral("banco de la nacion"));
    c.SetCampos(QStringLiteral("ImpCaja"), QStringLiteral("0007"));
    c.SetCampos(QStringLiteral("Saldo"), QStringLiteral("1500.25"));
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(fila(QStringLiteral("01010102"), base), fila(QStringLiteral("01010102")));
    EXPECT_EQ(fila(QStringLiteral("01010102"), base).value(2).toString(), "BANCO DE LA NACION");
    EXPECT_FALSE(c.CopiaFallida());
}

TEST_P(GrabarCuenta, UnaCopiaQueFallaDejaLaCuentaGrabadaYLoDice) {
    planChico();
    // La base de la opción no existe en la instalación: no se crea una nueva para la copia.
    Opciones::Activar(QStringLiteral("InstCopiaPlanSegundaBase"), {{QString(), QStringLiteral("planquenoexiste")}});
    ClsPlanCuentas c;
    c.Agregar();
    c.SetCampos(QStringLiteral("Codigo"), QStringLiteral("01010102"));
    c.SetCampos(QStringLiteral("Nombre"), QStringLiteral("BANCO"));
    QString texto;
    EXPECT_NE(NumeroDeError([&] { c.grabar(); }, nullptr, &texto), 0);
    EXPECT_TRUE(texto.contains("No se encuentra la base de datos planquenoexiste")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("La cuenta quedó grabada")) << texto.toStdString();
    EXPECT_TRUE(c.CopiaFallida());
    EXPECT_FALSE(c.EsAlta());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM PlanCuentas WHERE Codigo = '01010102'").toInt(), 1);
    EXPECT_FALSE(basConexiones::ExisteBase(QStringLiteral("planquenoexiste")));

    // La compañera existe pero no tiene la cuenta que se modifica: la modificación queda y se informa.
    const QString base = QStringLiteral("compania2");
    crearBaseCompanera(base);
    Opciones::Activar(QStringLiteral("InstCopiaPlanSegundaBase"), {{QString(), base}});
    c.SetCampos(QStringLiteral("Nombre"), QStringLiteral("BANCO CAMBIADO"));
    EXPECT_NE(NumeroDeError([&] { c.grabar(); }, nullptr, &texto), 0);
    EXPECT_TRUE(texto.contains("no está en esa base")) << texto.toStdString();
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM PlanCuentas WHERE Codigo = '01010102'").toString(), "BANCO CAMBIADO");
    EXPECT_EQ(cuentas(base), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(GrabarCuenta);
