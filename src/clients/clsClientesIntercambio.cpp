// Archivos de texto del padrón: el de intercambio con las oficinas (padrón de afiliados) y el de
// las partes de una zona, que la oficina sin padrón de afiliados lee como su padrón.
#include "clsClientes.h"
#include "clients/basArchivosPadron.h"
#include "core/base/CursorEspera.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include <QRegularExpression>
#include <vector>

namespace {

const QString SeccionClientesIntercambio = QStringLiteral("CLIENTES");
const QString SeccionSociosIntercambio = QStringLiteral("CLIENTESSOCIOS");
const QString SeccionCtaCteIntercambio = QStringLiteral("CTACTE");

// Columnas de la parte que, con un valor 0 (o vacío) en el archivo, reciben un valor por omisión.
const std::pair<const char*, int> PorOmisionIntercambio[] = {
    {"AFIPACTIVIDADID", 1},      {"AFIPDOCUMENTOID", 80},      {"AFIPEXTERIOR", 1},    {"AFIPPAISID", 179},
    {"AFIPPROVINCIAID", 3},      {"AFIPRESPONSABLEID", 5},     {"CATEGORIAID", 3},     {"GANACIASCONDICIONID", 1},
    {"INGBRUTOSCONDICIONID", 1}, {"INGBRUTOSJURISDICCIONID", 1}, {"ONCCADOMICILIOID", 1},
};

// Zonas con cuentas propias fuera de su rango: el primer número del rango, el tope que reemplaza al
// del rango (0 = el del rango) y la condición que se agrega. Todas llevan además las cuentas fijas.
struct ZonaIntercambio {
    qint64 desde;
    qint64 hasta;
    const char* extra;
};
const ZonaIntercambio ZonasIntercambio[] = {
    {19000, 28000, " OR (NroCtaCte BETWEEN 99499 AND 99600)"},
    {20400, 0, " OR (NroCtaCte BETWEEN 25500 AND 26000)"},
    {21100, 0, " OR (NroCtaCte IN (16618, 6400, 6399))"},
    {23200, 0, ""},
    {27000, 0, " OR (NroCtaCte IN (99512, 99999))"},
};
const char* const CuentasFijasIntercambio = "(50158, 50159, 50160, 50119)";

// Primeras dos cifras del número de asiento (la sección).
const QString SeccionAsientoIntercambio = QStringLiteral("CAST(SUBSTR(CAST(t.NroAsiento AS VARCHAR(20)), 1, 2) AS INTEGER)");

ErrorErp NoEsPadronIntercambio(int linea) {
    return ErrorErp::Negocio(QStringLiteral("El archivo no corresponde a un padrón (línea %1)").arg(linea));
}

void AvanzarIntercambio(const std::function<void(int)>& avance, int n) {
    if (avance) avance(n);
}

// Valor de un integrante: los lógicos (y un número -1, o las palabras "Verdadero" y "Falso") como
// "1" y "0"; lo demás por la regla común.
QString TextoSocioIntercambio(const QVariant& v, int tipo) {
    if (tipo == Ado::adBoolean) return !v.isNull() && v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (!v.isNull() && Ado::EsNumero(tipo) && Importe::Desde(v) == Importe(-1))
        return QStringLiteral("1");
    if (!v.isNull() && Ado::EsTexto(tipo)) {
        if (v.toString() == basArchivosPadron::Verdadero) return QStringLiteral("1");
        if (v.toString() == basArchivosPadron::Falso) return QStringLiteral("0");
    }
    return basArchivosPadron::Texto(v, tipo);
}

// La fila de relleno de la sección de la cuenta corriente: una por columna de CtaCte, 0 los números,
// 01/01/1900 las fechas, vacíos los textos y DH 1 (un débito de 0 de la parte 0).
QStringList RellenoCtaCteIntercambio(const Recordset& estructura) {
    QStringList l;
    for (int i = 0; i < estructura.FieldCount(); ++i) {
        const InfoCampo& c = estructura.Info(i);
        if (c.Name.compare(QLatin1String("DH"), Qt::CaseInsensitive) == 0) l << QStringLiteral("1");
        else if (Ado::EsFecha(c.Type)) l << Formato::FechaVacia;
        else if (Ado::EsTexto(c.Type)) l << QString();
        else if (c.Type == Ado::adBoolean) l << basArchivosPadron::Falso;
        else l << QStringLiteral("0");
    }
    return l;
}

// Las columnas de una tabla que van en los archivos, por su posición: todas, salvo en las partes
// las que lleva la base (los totales de la cuenta corriente).
QList<int> ColumnasIntercambio(const Recordset& estructura, bool parte) {
    QList<int> l;
    for (int i = 0; i < estructura.FieldCount(); ++i)
        if (!parte || !clsClientes::ColumnaDeLaBase(estructura.Info(i).Name)) l << i;
    return l;
}

// Los campos de una parte para los archivos.
QStringList CamposParteIntercambio(const Recordset& r, const QList<int>& columnas) {
    const QStringList todos = basArchivosPadron::Campos(r);
    QStringList campos;
    for (int i : columnas) campos << todos[i];
    return campos;
}

// Los valores de un renglón para las columnas de la tabla (el renglón ya tiene un campo por cada
// una de `columnas`; las demás quedan Null). Las partes reciben los valores por omisión de sus
// códigos.
QVariantList LeerFilaIntercambio(const QStringList& campos, const Recordset& estructura, const QList<int>& columnas, int linea,
                                 bool recortar, bool parte) {
    QVariantList valores(estructura.FieldCount());
    for (qsizetype k = 0; k < columnas.size(); ++k) {
        const int i = columnas[k];
        const InfoCampo& c = estructura.Info(i);
        QVariant v = basArchivosPadron::LeerValor(campos[k], c, linea, recortar);
        // Como en las demás importaciones, una fecha fuera de 1900 a 2099 tiene el año mal escrito; y
        // un número de cuenta no es negativo.
        if (Ado::EsFecha(c.Type) && !v.isNull() && !Formato::FechaAdmitida(v.toDateTime().date()))
            throw basArchivosPadron::NoSeLee(campos[k], c, linea,
                                     QStringLiteral("una fecha del %1 al %2")
                                         .arg(Formato::Fecha(Formato::FechaMinimaAdmitida), Formato::Fecha(Formato::FechaMaximaAdmitida)));
        if (parte && c.Name.compare(QLatin1String("NroCtaCte"), Qt::CaseInsensitive) == 0 && !v.isNull() && v.toLongLong() < 0)
            throw basArchivosPadron::NoSeLee(campos[k], c, linea, QStringLiteral("un número de cuenta (es negativo)"));
        if (parte) {
            for (const auto& [columna, omision] : PorOmisionIntercambio)
                if (c.Name.compare(QLatin1String(columna), Qt::CaseInsensitive) == 0 && (v.isNull() || Importe::Desde(v).EsCero()))
                    v = omision;
        }
        valores[i] = v;
    }
    return valores;
}

// Agrega las filas al conjunto vacío de una tabla (desde la columna `desde`) y las graba.
void GrabarFilasIntercambio(const QString& tabla, const std::vector<QVariantList>& filas, int desde = 0) {
    Recordset rs = basConexiones::GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    for (const QVariantList& f : filas) {
        rs.AddNew();
        for (int i = desde; i < f.size(); ++i)
            if (!f[i].isNull()) rs.Fields(i).SetValue(f[i]);
    }
    rs.UpdateBatch();
}

} // namespace

QString clsClientes::ArchivoOficina(const QString& strOficina) {
    QString nombre = strOficina.trimmed();
    static const QRegularExpression prohibidos(QStringLiteral("[<>:\"/\\\\|?*\\x00-\\x1F]"));
    nombre.replace(prohibidos, QStringLiteral("_"));
    return basGeneral::RutaLocal(QStringLiteral("Oficina_") + nombre + QStringLiteral(".txt"));
}

QString clsClientes::ArchivoZona() { return basGeneral::RutaLocal(QStringLiteral("Clientes.txt")); }

// ---- 46: el archivo de una zona

void clsClientes::ExportarPadronZonas(qint64 LngDesde, qint64 LngHasta) {
    try {
        CursorEspera reloj;
        qint64 hasta = LngHasta;
        QString extra;
        for (const ZonaIntercambio& z : ZonasIntercambio)
            if (z.desde == LngDesde) {
                if (z.hasta != 0) hasta = z.hasta;
                extra = QString::fromLatin1(z.extra);
            }
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT * FROM Clientes WHERE (NroCtaCte BETWEEN ? AND ?) "
                                                          "OR NroCtaCte IN %1%2 ORDER BY ClienteId")
                                               .arg(QLatin1String(CuentasFijasIntercambio), extra),
                                           {LngDesde, hasta});
        const QList<int> columnas = ColumnasIntercambio(r, true);
        QByteArray contenido;
        for (; !r.Eof(); r.MoveNext()) contenido += basArchivosPadron::Renglon(CamposParteIntercambio(r, columnas));
        basArchivosPadron::Grabar(ArchivoZona(), contenido);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.ExportarPadronZonas"))
}

// ---- 48: el archivo de intercambio de una oficina

void clsClientes::ExportarDatosLiquidacion(qint64 intOficina, const QDate& dtePeriodoDesde, const QDate& dtePeriodoHasta,
                                           const QString& strOficina, bool blnCtaCte) {
    try {
        CursorEspera reloj;
        using basArchivosPadron::Renglon;
        // Las partes de la oficina y las de categoría 100 o más de las demás; las dadas de baja solo
        // si son de la oficina y tienen saldo, y llegan sin baja.
        Recordset partes = basConexiones::GetRs(
            QStringLiteral("SELECT c.* FROM Clientes c INNER JOIN Secciones s ON c.SeccionId = s.SeccionId "
                           "WHERE (s.OficinaId = ? OR c.CategoriaId >= 100) AND (COALESCE(c.Baja, 0) <> 1 OR (s.OficinaId = ? "
                           "AND ROUND(COALESCE((SELECT SUM(CASE WHEN t.DH = 0 THEN -t.Importe ELSE t.Importe END) FROM CtaCte t "
                           "WHERE t.ClienteId = c.ClienteId), 0), 2) <> 0)) ORDER BY c.ClienteId"),
            {intOficina, intOficina});
        AvanzarIntercambio(Avance, 30);
        QByteArray contenido = Renglon({SeccionClientesIntercambio});
        const QList<int> columnas = ColumnasIntercambio(partes, true);
        const int baja = int(columnas.indexOf(partes.Indice(QStringLiteral("Baja"))));
        for (; !partes.Eof(); partes.MoveNext()) {
            QStringList campos = CamposParteIntercambio(partes, columnas);
            if (baja >= 0) campos[baja] = basArchivosPadron::Falso;
            contenido += Renglon(campos);
        }

        // Los integrantes de las partes habilitadas de la oficina, con sus bajas y borrados.
        Recordset socios = basConexiones::GetRs(
            QStringLiteral("SELECT cs.* FROM ClientesSocios cs INNER JOIN Clientes c ON cs.ClienteId = c.ClienteId "
                           "INNER JOIN Secciones s ON c.SeccionId = s.SeccionId WHERE COALESCE(c.Baja, 0) <> 1 "
                           "AND s.OficinaId = ? ORDER BY cs.ClienteSocioId"),
            {intOficina});
        AvanzarIntercambio(Avance, 60);
        contenido += Renglon({SeccionSociosIntercambio});
        for (; !socios.Eof(); socios.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < socios.FieldCount(); ++i) campos << TextoSocioIntercambio(socios.Valor(i), socios.Info(i).Type);
            contenido += Renglon(campos);
        }

        // Los renglones abiertos del período de las partes de la oficina (asientos de las secciones
        // 10 a 30, 60 y 65), o la fila de relleno.
        contenido += Renglon({SeccionCtaCteIntercambio});
        bool hayRenglones = false;
        if (blnCtaCte) {
            Recordset cuentas = basConexiones::GetRs(
                QStringLiteral("SELECT t.* FROM CtaCte t INNER JOIN Clientes c ON t.ClienteId = c.ClienteId "
                               "INNER JOIN Secciones s ON c.SeccionId = s.SeccionId WHERE s.OficinaId = ? AND t.Fecha >= ? "
                               "AND t.Fecha < ? AND t.CtaCteId > 89000 AND t.Cancelado = 0 AND (%1 BETWEEN 10 AND 30 "
                               "OR %1 IN (60, 65)) ORDER BY t.CtaCteId")
                    .arg(SeccionAsientoIntercambio),
                {intOficina, QDateTime(dtePeriodoDesde, QTime(0, 0)), QDateTime(dtePeriodoHasta.addDays(1), QTime(0, 0))});
            AvanzarIntercambio(Avance, 90);
            for (; !cuentas.Eof(); cuentas.MoveNext()) {
                contenido += Renglon(basArchivosPadron::Campos(cuentas));
                hayRenglones = true;
            }
        }
        if (!hayRenglones)
            contenido += Renglon(RellenoCtaCteIntercambio(basConexiones::GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"))));
        basArchivosPadron::Grabar(ArchivoOficina(strOficina), contenido);
        AvanzarIntercambio(Avance, 100);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.ExportarDatosLiquidacion"))
}

// ---- 47: el padrón desde un archivo

bool clsClientes::ImportarPadronClientes(const QString& strarchivo) {
    try {
        CursorEspera reloj;
        const bool afiliados = Opcion(QStringLiteral("PadronAfiliados"));
        basArchivosPadron::Renglones renglones(strarchivo);
        const Recordset eClientes = basConexiones::GetRs(QStringLiteral("SELECT * FROM Clientes WHERE 1 = 0"));
        const Recordset eSocios = basConexiones::GetRs(QStringLiteral("SELECT * FROM ClientesSocios WHERE 1 = 0"));
        const Recordset eCtaCte = basConexiones::GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));

        // Todo el archivo se lee y se comprueba antes de tocar el padrón: un archivo que no es un
        // padrón no borra nada.
        std::vector<QVariantList> partes, socios, cuentas;
        QString renglon;
        // Lee los renglones de una sección hasta el título de la siguiente (vacío: hasta el final).
        auto seccion = [&](std::vector<QVariantList>& filas, const Recordset& estructura, const QString& siguiente,
                           bool recortar, bool parte) {
            const QList<int> columnas = ColumnasIntercambio(estructura, parte);
            while (renglones.Siguiente(renglon)) {
                if (!siguiente.isEmpty() && renglon == siguiente) return;   // el título de la siguiente
                const QStringList campos = basArchivosPadron::Partir(renglon);
                if (campos.size() != columnas.size()) throw NoEsPadronIntercambio(renglones.Numero());
                filas.push_back(LeerFilaIntercambio(campos, estructura, columnas, renglones.Numero(), recortar, parte));
            }
            if (!siguiente.isEmpty()) throw NoEsPadronIntercambio(renglones.Numero() + 1);
        };
        if (afiliados) {
            if (!renglones.Siguiente(renglon) || renglon != SeccionClientesIntercambio) throw NoEsPadronIntercambio(1);
            seccion(partes, eClientes, SeccionSociosIntercambio, true, true);
            seccion(socios, eSocios, SeccionCtaCteIntercambio, false, false);
            seccion(cuentas, eCtaCte, QString(), false, false);
        } else {
            seccion(partes, eClientes, QString(), false, true);
        }
        // Un archivo sin partes dejaría el padrón vacío.
        if (partes.empty()) throw NoEsPadronIntercambio(afiliados ? 2 : 1);

        basConexiones::Transaccion tr;
        if (afiliados) AvanzarIntercambio(Avance, 30);
        basConexiones::Ejecutar(QStringLiteral("DELETE FROM Clientes"));
        if (afiliados) basConexiones::Ejecutar(QStringLiteral("DELETE FROM ClientesSocios"));
        // Partes e integrantes con las claves del archivo (PostgreSQL mueve después sus numeradores).
        GrabarFilasIntercambio(QStringLiteral("Clientes"), partes);
        if (afiliados) {
            AvanzarIntercambio(Avance, 60);
            GrabarFilasIntercambio(QStringLiteral("ClientesSocios"), socios);
            AvanzarIntercambio(Avance, 90);
            // De la cuenta corriente, los renglones cuyo asiento y parte la base no tiene (la fila de
            // relleno una sola vez); la clave la da la base.
            std::vector<QVariantList> nuevos;
            for (const QVariantList& f : cuentas) {
                Recordset r = basConexiones::GetRsT(QStringLiteral("SELECT CtaCteId FROM CtaCte WHERE NroAsiento = ? AND ClienteId = ?") +
                                                        basConexiones::Limite(1),
                                                    {f.value(3), f.value(1)});
                if (r.RecordCount() == 0) nuevos.push_back(f);
            }
            GrabarFilasIntercambio(QStringLiteral("CtaCte"), nuevos, 1);
            AvanzarIntercambio(Avance, 100);
        }
        tr.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.ImportarPadronClientes"))
}
