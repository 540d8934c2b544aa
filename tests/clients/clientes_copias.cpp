// Copias de la parte grabada a las bases compañeras y dos programas que dan de alta el mismo número
// de cuenta a la vez.
#include "clientes_prueba.h"
#include "core/datos/basConexiones.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <memory>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;
using basConexiones::Tabla;

class CopiaCentral : public PruebaPadron {
protected:
    /// La fila de la parte en una base, columna por columna (por posición).
    static QVariantList fila(qint64 id, const QString& base = QString()) {
        Recordset r = GetRs(QStringLiteral("SELECT * FROM %1 WHERE ClienteId = ?").arg(Tabla(base, "Clientes")), {id});
        QVariantList v;
        if (r.RecordCount() == 0) return v;
        for (int i = 0; i < r.FieldCount(); ++i) v << r.Valor(i);
        return v;
    }
    /// Las columnas que difieren entre la empresa y la base compañera ("sin fila" si no está).
    static QStringList diferencias(qint64 id, const QString& base) {
        const QVariantList a = fila(id), b = fila(id, base);
        if (b.isEmpty()) return {"sin fila"};
        Recordset r = GetRs(QStringLiteral("SELECT * FROM Clientes WHERE 1 = 0"));
        QStringList d;
        for (int i = 0; i < a.size(); ++i)
            if (a[i] != b.value(i)) d << r.Info(i).Name;
        return d;
    }
    /// Una parte con valores en columnas de cada tipo.
    static void completa(clsClientes& c, const QString& nombre, qint64 nro) {
        nueva(c, nombre, nro);
        c.SetCampos("CUIT", "20-12345678-6");
        c.SetCampos("AlquilerPorMes", "15300.75");
        c.SetCampos("ContSocialF", QDateTime(QDate(2001, 4, 9), QTime(0, 0)));
        c.SetCampos("Alquiler", true);
        c.SetCampos("PjeExclusion", "12.5");
        c.SetCampos("FormaPagoId", 3);
        c.SetCampos("Observaciones", "CON COMILLA ' Y ACENTO Ñ");
    }
};

TEST_P(CopiaCentral, ElAltaYLaModificacionQuedanIgualesEnLaBaseCompaneraConLaClave) {
    Opciones::Activar("CopiaCentral");
    // La empresa ya tiene partes que la base compañera no tiene: la clave copiada no es la que ésta daría.
    crearClientes(3, ClientePrueba("ANTERIOR"));
    clsClientes c;
    completa(c, "D'ONOFRIO", 10);
    ASSERT_TRUE(c.grabar());
    const qint64 id = c.Campos("ClienteId").toLongLong();
    ASSERT_EQ(id, 4);
    EXPECT_EQ(diferencias(id, "durirodoriruv"), QStringList());

    // Los totales de la cuenta corriente no se copian: cada base lleva los de sus filas.
    crearRenglonCtaCte(RenglonCtaCtePrueba(id).importe(1500));
    ASSERT_TRUE(c.GetByKey(id));
    c.SetCampos("Nombre", "d'onofrio y cambiado");
    c.SetCampos("AlquilerPorMes", "99.5");
    c.SetCampos("Alquiler", false);
    c.SetCampos("ContSocialF", QVariant());
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(diferencias(id, "durirodoriruv").join(' ').toLower(), "ctactefilas ctactediezmilesimos");
    EXPECT_EQ(fila(id, "durirodoriruv").value(2).toString(), "D'ONOFRIO Y CAMBIADO");
    EXPECT_EQ(columnaCliente(id, "CtaCteFilas").toInt(), 1);
    EXPECT_EQ(TotalesCtaCteDistintos(), QStringList());
    EXPECT_EQ(TotalesCtaCteDistintos("durirodoriruv"), QStringList());

    // Una parte que se agrega después en la base compañera, sin clave, recibe una más alta.
    EjecutarDirecto(QStringLiteral("INSERT INTO %1 (NroCtaCte, Nombre) VALUES (900, 'LOCAL')").arg(Tabla("durirodoriruv", "Clientes")));
    Recordset r = GetRs(QStringLiteral("SELECT ClienteId FROM %1 WHERE NroCtaCte = 900").arg(Tabla("durirodoriruv", "Clientes")));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_GT(r.Valor(0).toLongLong(), id);
}

TEST_P(CopiaCentral, SinFormaDePagoSegundaCopiaYBaseDeLaOpcion) {
    Opciones::Activar("CopiaCentral", {{"", "centralgarvo"}});
    Opciones::Activar("CopiaCentralCaja");
    Opciones::Activar("CopiaSinFormaPago");
    clsClientes c;
    completa(c, "DOS COPIAS", 20);
    ASSERT_TRUE(c.grabar());
    const qint64 id = c.Campos("ClienteId").toLongLong();
    EXPECT_EQ(diferencias(id, "centralgarvo"), QStringList()) << "el alta copia también la forma de pago";
    EXPECT_EQ(diferencias(id, "centralcaja"), QStringList());

    ASSERT_TRUE(c.GetByKey(id));
    c.SetCampos("FormaPagoId", 5);
    c.SetCampos("Tel1", "555-0101");
    ASSERT_TRUE(c.grabar());
    for (const char* base : {"centralgarvo", "centralcaja"}) {
        EXPECT_EQ(diferencias(id, base), QStringList{"FormaPagoId"}) << base;
        Recordset r = GetRs(QStringLiteral("SELECT FormaPagoId, Tel1 FROM %1 WHERE ClienteId = ?").arg(Tabla(base, "Clientes")), {id});
        EXPECT_EQ(r.Valor(0).toInt(), 3) << base;
        EXPECT_EQ(r.Valor(1).toString(), "555-0101") << base;
    }
}

TEST_P(CopiaCentral, UnaCopiaQueFallaDejaLaParteGrabadaYLoDice) {
    const qint64 id = crearCliente(ClientePrueba("SOLO EN LA EMPRESA").nro(5));
    Opciones::Activar("CopiaCentral");
    struct Caso {
        const char* base;       // valor de la opción
        const char* nombre;
        const char* menciona;   // lo que el mensaje dice de la causa
    };
    const Caso casos[] = {
        {"", "FALTA EN LA COMPAÑERA", "no existe en esa base"},
        {"central garvo", "NOMBRE DE BASE INVALIDO", "central garvo"},
    };
    for (const auto& caso : casos) {
        Opciones::Activar("CopiaCentral", {{"", caso.base}});
        clsClientes c;
        ASSERT_TRUE(c.GetByKey(id));
        c.SetCampos("Nombre", caso.nombre);
        const ErrorErp e = falla([&] { c.grabar(); });
        EXPECT_NE(e.Number, 0) << caso.nombre;
        EXPECT_NE(e.Number, 1) << caso.nombre;
        EXPECT_TRUE(e.Description.startsWith("El cliente quedó grabado, pero no se pudo copiar a la base")) << e.Description.toStdString();
        EXPECT_TRUE(e.Description.contains(caso.menciona)) << e.Description.toStdString();
        EXPECT_TRUE(e.Source.endsWith(" | clsClientes | .Grabar")) << e.Source.toStdString();
        EXPECT_EQ(columnaCliente(id, "Nombre").toString(), caso.nombre);
        EXPECT_EQ(c.Campos("Nombre").toString(), caso.nombre);
        EXPECT_FALSE(basConexiones::HayTransaccion());
    }
    EXPECT_TRUE(fila(id, "durirodoriruv").isEmpty());
}

ERP_INSTANCIAR_MOTORES(CopiaCentral);

class AltaSimultanea : public PruebaPadron {};

TEST_P(AltaSimultanea, DosProgramasConElMismoNumeroGrabanUnoSoloYElOtroRecibeElMensaje) {
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const qint64 nro = 700 + vuelta;
        const QString senal = QDir(carpeta()).filePath(QStringLiteral("ya-%1").arg(vuelta));
        std::unique_ptr<QProcess> hijos[2];
        for (int i = 0; i < 2; ++i) {
            hijos[i] = std::make_unique<QProcess>();
            hijos[i]->setProgram(QStringLiteral(ERP_HIJO));
            hijos[i]->setArguments({"cliente", bases().Cadena(), QString::number(nro), QStringLiteral("PROGRAMA %1").arg(i), senal});
            hijos[i]->start();
            ASSERT_TRUE(hijos[i]->waitForStarted(10000));
        }
        // Los dos preparan su parte y esperan la señal para grabar a la vez.
        QByteArray salidas[2];
        for (int i = 0; i < 2; ++i)
            while (!salidas[i].contains("listo") && hijos[i]->waitForReadyRead(60000)) salidas[i] += hijos[i]->readAllStandardOutput();
        QFile(senal).open(QIODevice::WriteOnly);
        QStringList resultados;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(hijos[i]->waitForFinished(120000));
            salidas[i] += hijos[i]->readAllStandardOutput();
            EXPECT_EQ(hijos[i]->exitCode(), 0) << hijos[i]->readAllStandardError().toStdString();
            resultados << QString::fromUtf8(salidas[i]).split('\n', Qt::SkipEmptyParts).last();
        }
        resultados.sort();
        EXPECT_EQ(resultados, (QStringList{"grabado", "rechazado NroCtaCte|El numero de cuenta ya existe"})) << "vuelta " << vuelta;
        EXPECT_EQ(uno("SELECT COUNT(*) FROM Clientes WHERE NroCtaCte = ?", {nro}).toLongLong(), 1);
    }
}

ERP_INSTANCIAR_MOTORES(AltaSimultanea);
