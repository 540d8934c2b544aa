// La rendición de una sucursal que lleva su propia base: la sucursal escribe los asientos de ventas
// nuevos con sus filas de IVA, de cuenta corriente y de costos en archivos de texto separados por
// tabulaciones (una fila por renglón, las columnas en el orden de la tabla, la identidad primera) y
// la casa central los lee en su base una sola vez, en una transacción, con identidades nuevas.
//
// Los valores siguen las reglas de los archivos de texto del padrón (basArchivosPadron): fechas
// "dd/MM/yyyy" con la hora si la tienen, números con punto decimal, lógicos "Verdadero"/"Falso", un
// Null vacío en un texto y "0" en lo demás. Un texto con un salto de línea parte la fila en dos
// renglones; la lectura los vuelve a unir sin el salto. Lo que no llega tal cual (ese salto, un
// tabulador que pasa a ser un blanco, un carácter fuera de la página que pasa a ser "?") se cuenta
// y quien exporta lo dice, fila por fila.
#include "sales/clsVentasImpresion.h"
#include "clients/basArchivosPadron.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "ledger/AsientosImportados.h"
#include "ledger/FilasExportadas.h"
#include "platform/ArchivoFijo.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <limits>
#include <memory>

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

const QString TituloRendicion = QStringLiteral("Rendición de ventas");

QString FechaRendicion(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

/// Los asientos de una sección son los números de ocho cifras que empiezan con ella.
constexpr qint64 AsientosPorSeccionRendicion = 1000000;

/// Escribe la fila actual del conjunto: los campos unidos por tabuladores; un salto de línea de un
/// texto termina el renglón y lo que sigue empieza el próximo (la lectura los vuelve a unir sin el
/// salto). Devuelve las columnas cuyo valor no llega tal cual: con un salto de línea, o cambiado por
/// la forma del archivo (un tabulador es un blanco, un carácter fuera de la página un "?").
QStringList EscribirFilaRendicion(ArchivoFijo::Exportacion& exp, int archivo, const Recordset& rs) {
    QStringList renglon;
    QList<int> columnas;   // la columna de cada campo del renglón
    QSet<int> cambiadas;
    const auto escribir = [&] {
        for (int k : exp.EscribirCampos(archivo, renglon, QLatin1Char('\t'))) cambiadas.insert(columnas.value(k));
        renglon.clear();
        columnas.clear();
    };
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const InfoCampo& c = rs.Info(i);
        const QVariant v = rs.Valor(i);
        if (!Ado::EsTexto(c.Type) || v.isNull()) {
            renglon << basArchivosPadron::Texto(v, c.Type);
            columnas << i;
            continue;
        }
        QString t = v.toString();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList partes = t.split(QLatin1Char('\n'));
        if (partes.size() > 1) cambiadas.insert(i);
        for (qsizetype k = 0; k + 1 < partes.size(); ++k) {
            renglon << partes[k];
            columnas << i;
            escribir();
        }
        renglon << partes.last();
        columnas << i;
    }
    escribir();
    QStringList nombres;
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (cambiadas.contains(i)) nombres << rs.Info(i).Name;
    return nombres;
}

/// El mensaje de un valor que no se lee, sin su "(línea N)": el de la rendición ya nombra la línea.
QString SinLineaRendicion(QString mensaje) {
    static const QRegularExpression linea(QStringLiteral(" \\(línea \\d+\\)$"));
    return mensaje.remove(linea);
}

/// Cómo entra cada archivo en su tabla.
struct ReglaRendicion {
    QString archivo;        // "AsientosVta", ...
    QString tabla;
    int faltanParaPartida;  // un renglón con menos campos que columnas - esto es la mitad de una fila partida
    int sinLlenarAlFinal;   // columnas del final que no se llenan (locales de la casa central)
    bool recortar;          // textos sin blancos en los extremos
    bool fechaCeroEsDia;    // una fecha "0" es el día de la rendición (si no, Null)
    bool fechaDeAsiento = false;   // su "Fecha" es la del asiento: una que la empresa pueda registrar
};

/// Un archivo de la rendición que se está leyendo, renglón por renglón (sin tenerlo entero en memoria).
class LectorRendicion {
public:
    LectorRendicion(const QString& ruta, const QString& nombre) : nombre_(nombre), renglones_(Abrir(ruta)) {
        // Los renglones se cuentan al abrirlo (para el avance); después se lee desde el primero.
        QString r;
        while (renglones_.Siguiente(r)) ++cuantos_;
        renglones_.Volver();
    }
    bool Vacio() const { return cuantos_ == 0; }
    qint64 Renglones() const { return cuantos_; }

    /// Los campos de la próxima fila (uniendo la fila partida por un salto de línea); false al final.
    bool Siguiente(int minimo, QStringList& campos) {
        QString texto, otro;
        if (!renglones_.Siguiente(texto)) return false;
        linea_ = renglones_.Numero();
        campos = basArchivosPadron::Partir(texto);
        while (campos.size() < minimo) {
            if (!renglones_.Siguiente(otro)) {
                if (texto.trimmed().isEmpty()) return false;   // un renglón vacío al final
                throw Falla(QStringLiteral("la fila tiene %1 campos y la tabla espera al menos %2").arg(campos.size()).arg(minimo));
            }
            texto += otro;
            campos = basArchivosPadron::Partir(texto);
        }
        return true;
    }
    ErrorErp Falla(const QString& que) const {
        return ErrorErp::Negocio(QStringLiteral("Archivo %1, línea %2: %3").arg(nombre_).arg(linea_).arg(que));
    }
    int Linea() const { return linea_; }

private:
    static basArchivosPadron::Renglones Abrir(const QString& ruta) {
        if (!QFile::exists(ruta)) throw ErrorErp::Negocio(QStringLiteral("No se encuentra el archivo %1").arg(QDir::toNativeSeparators(ruta)));
        return basArchivosPadron::Renglones(ruta);
    }

    QString nombre_;
    basArchivosPadron::Renglones renglones_;
    qint64 cuantos_ = 0;
    int linea_ = 0;
};

/// Llena la fila nueva de `rs` con los campos del renglón por las reglas del archivo. Una fecha fuera
/// de las que admite el programa, un número que no cabe en su columna o, en la cuenta corriente, una
/// fecha que la empresa no puede registrar, es un archivo malo.
void LlenarFilaRendicion(Recordset& rs, const QStringList& campos, const ReglaRendicion& r, const QDate& dia,
                         LectorRendicion& lector) {
    const int ultima = rs.FieldCount() - 1 - r.sinLlenarAlFinal;
    if (campos.size() < ultima + 1)
        throw lector.Falla(QStringLiteral("la fila tiene %1 campos y la tabla espera al menos %2").arg(campos.size()).arg(ultima + 1));
    if (campos.size() > rs.FieldCount())
        throw lector.Falla(QStringLiteral("la fila tiene %1 campos y la tabla %2 columnas").arg(campos.size()).arg(rs.FieldCount()));
    rs.AddNew();
    for (int i = 1; i <= ultima; ++i) {
        const InfoCampo& c = rs.Info(i);
        QVariant v;
        try {
            v = basArchivosPadron::LeerValor(campos[i], c, lector.Linea(), r.recortar);
        } catch (const ErrorErp& e) {
            throw lector.Falla(SinLineaRendicion(e.Description));
        }
        if (Ado::EsFecha(c.Type) && v.isNull() && r.fechaCeroEsDia) v = QDateTime(dia, QTime(0, 0));
        if (Ado::EsFecha(c.Type) && !v.isNull()) {
            const QDate d = v.toDateTime().date();
            if (!Formato::FechaAdmitida(d)) throw lector.Falla(Formato::FechaNoAdmitida(d) + QStringLiteral(" (columna %1)").arg(c.Name));
            if (r.fechaDeAsiento && c.Name.compare(QLatin1String("Fecha"), Qt::CaseInsensitive) == 0) {
                const QString mal = AsientosImportados::FechaNoRegistrable(d);
                if (!mal.isEmpty()) throw lector.Falla(mal);
            }
        }
        try {
            rs.Fields(i) = v;
        } catch (const ErrorErp& e) {
            if (e.Number != Err::Desborde) throw;
            throw lector.Falla(e.Description);
        }
    }
}

} // namespace

bool clsVentasImpresion::ExportarRendicion() {
    const QString origen = QStringLiteral("clsVentasImpresion.ExportarRendicion");
    try {
        const qint64 desde = Sistema().Campos(QStringLiteral("AsientoVentas")).toLongLong();
        const qint64 seccion = desde / AsientosPorSeccionRendicion;
        const QVariant cierreLeido = Sistema().Campos(QStringLiteral("fcierrebalance"));
        const QDateTime cierre = cierreLeido.isNull() ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : cierreLeido.toDateTime();
        const basConexiones::Valores filtro{desde, seccion * AsientosPorSeccionRendicion, (seccion + 1) * AsientosPorSeccionRendicion - 1,
                                            cierre};
        Recordset asientos = GetRs(QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento > ? AND NroAsiento BETWEEN ? AND ? AND Fecha > ? "
                                                  "ORDER BY NroAsiento, AsientoId"),
                                   filtro);
        if (asientos.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para exportar"), Dialogos::Informacion);
            return false;
        }
        Recordset iva = GetRs(QStringLiteral("SELECT * FROM IVA WHERE NroAsiento > ? AND NroAsiento BETWEEN ? AND ? AND Fecha > ? ORDER BY IvaId"), filtro);
        Recordset ctacte = GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE NroAsiento > ? AND NroAsiento BETWEEN ? AND ? AND Fecha > ? ORDER BY CtaCteId"),
                                 filtro);
        const bool combustible = Opcion(QStringLiteral("InstVentasCombustible"));
        Recordset costos;
        if (combustible)
            costos = GetRs(QStringLiteral("SELECT AsientosFabrica.* FROM AsientosFabrica INNER JOIN Asientos ON AsientosFabrica.AsientoId = Asientos.AsientoId "
                                          "WHERE AsientosFabrica.NroAsiento > ? AND AsientosFabrica.NroAsiento BETWEEN ? AND ? AND Asientos.Fecha > ? "
                                          "ORDER BY AsientosFabrica.asientofabricaId"),
                           filtro);

        const QString dia = FechaRendicion(Entorno::Ahora().date());
        const qint64 total = asientos.RecordCount() + iva.RecordCount() + ctacte.RecordCount() + (combustible ? costos.RecordCount() : 0);
        qint64 ultimo = 0;
        ArchivoSeparado::Cambios cambios;
        FilasExportadas nombres;
        const bool completo = Progreso::Correr(
            TituloRendicion,
            [&](Progreso& p) {
                ArchivoFijo::Exportacion exp;
                auto escribir = [&](const QString& nombre, const QString& tabla, Recordset& rs) {
                    const int a = exp.Archivo(basGeneral::RutaLocalParaEscribir(QStringLiteral("C:\\Cierre\\") + nombre + dia + QStringLiteral(".txt")));
                    p.Texto(QStringLiteral("Escribiendo ") + nombre + dia + QStringLiteral(".txt"));
                    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                        cambios.Anotar(nombres.Nombre(rs, tabla), EscribirFilaRendicion(exp, a, rs));
                        p.Avanzar();
                    }
                };
                escribir(QStringLiteral("AsientosVta"), QStringLiteral("Asientos"), asientos);
                asientos.MoveLast();
                ultimo = asientos.Valor(QStringLiteral("NroAsiento")).toLongLong();
                escribir(QStringLiteral("IVAVta"), QStringLiteral("IVA"), iva);
                escribir(QStringLiteral("CtaCteVta"), QStringLiteral("CtaCte"), ctacte);
                if (combustible) escribir(QStringLiteral("AsientosFabricaVTA"), QStringLiteral("AsientosFabrica"), costos);
                p.Verificar();
                exp.Confirmar();
            },
            int(qMin<qint64>(total, std::numeric_limits<int>::max())));
        if (!completo) return false;
        cambiosRendicion = cambios;
        // Recién con todos los archivos escritos avanza la posición de la exportación.
        Sistema().Campos(QStringLiteral("AsientoVentas"), ultimo);
        Sistema().grabar();
        return true;
    } catch (const ArchivoFijo::Error& e) {
        throw ErrorErp::Negocio(e.Mensaje());
    }
    ERP_RELANZAR(origen)
}

QString clsVentasImpresion::CarpetaRendicion(const QDate& dteFecha) {
    QString carpeta;
    auto sucursal = [&](const QString& opcion, const QString& predeterminada) {
        QString nombre = ValorOpcion(opcion).trimmed();
        if (nombre.isEmpty()) nombre = predeterminada;
        return QStringLiteral("c:\\Importar\\") + nombre + QStringLiteral("\\Ventas\\Rend") + FechaRendicion(dteFecha) + QStringLiteral("\\");
    };
    if (Opcion(QStringLiteral("InstVentasCombustible")) || Opcion(QStringLiteral("InstRendicionImportar")))
        carpeta = QStringLiteral("c:\\Importar\\");
    else if (Opcion(QStringLiteral("InstRendicionSucursalUno")))
        carpeta = sucursal(QStringLiteral("InstRendicionSucursalUno"), QStringLiteral("Sucursal1"));
    else if (Opcion(QStringLiteral("InstRendicionSucursalDos")))
        carpeta = sucursal(QStringLiteral("InstRendicionSucursalDos"), QStringLiteral("Sucursal2"));
    // Sin carpeta de la instalación, los archivos se buscan en la carpeta de datos del programa.
    QString local = basGeneral::RutaLocal(carpeta.isEmpty() ? QStringLiteral(".") : carpeta);
    if (!local.endsWith(QLatin1Char('/'))) local += QLatin1Char('/');
    return local;
}

bool clsVentasImpresion::ImportarRendicion(const QDate& dteFecha) {
    const QString origen = QStringLiteral("clsVentasImpresion.ImportarRendicion");
    try {
        const QString carpeta = CarpetaRendicion(dteFecha);
        const QString dia = FechaRendicion(dteFecha);
        const bool combustible = Opcion(QStringLiteral("InstVentasCombustible"));
        const ReglaRendicion reglaAsientos{QStringLiteral("AsientosVta"), QStringLiteral("Asientos"), 2, 0, true, true};
        const ReglaRendicion reglaCtaCte{QStringLiteral("CtaCteVta"), QStringLiteral("CtaCte"), 3, 1, false, true, true};
        const ReglaRendicion reglaIva{QStringLiteral("IVAVta"), QStringLiteral("IVA"), 0, 2, false, true};
        const ReglaRendicion reglaCostos{QStringLiteral("AsientosFabricaVTA"), QStringLiteral("AsientosFabrica"), 0, 0, false, false};
        auto ruta = [&](const ReglaRendicion& r) { return carpeta + r.archivo + dia + QStringLiteral(".txt"); };
        auto nombre = [&](const ReglaRendicion& r) { return r.archivo + dia + QStringLiteral(".txt"); };

        bool repetida = false;
        const bool completo = Progreso::Correr(TituloRendicion, [&](Progreso& p) {
            // Los archivos se abren y se cuentan antes de abrir la transacción (el de costos solo si la
            // instalación lo usa; el de IVA puede faltar).
            LectorRendicion asientosArch(ruta(reglaAsientos), nombre(reglaAsientos));
            LectorRendicion ctacteArch(ruta(reglaCtaCte), nombre(reglaCtaCte));
            std::unique_ptr<LectorRendicion> ivaArch;
            if (QFile::exists(ruta(reglaIva))) ivaArch = std::make_unique<LectorRendicion>(ruta(reglaIva), nombre(reglaIva));
            std::unique_ptr<LectorRendicion> costosArch;
            if (combustible) costosArch = std::make_unique<LectorRendicion>(ruta(reglaCostos), nombre(reglaCostos));
            p.Total(int(asientosArch.Renglones() + ctacteArch.Renglones() + (ivaArch ? ivaArch->Renglones() : 0) +
                        (costosArch ? costosArch->Renglones() : 0)));

            basConexiones::Transaccion t;
            // 1. Los asientos, con el número de asiento revisado: una rendición ya importada no entra.
            Recordset rsAsientos = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
            const int colNro = rsAsientos.Indice(QStringLiteral("NroAsiento"));
            QList<qint64> idsSucursal;
            QSet<qint64> revisados;
            QVector<AsientosImportados::Origen> origen;
            QHash<qint64, int> vistos;   // renglón de la sucursal -> su línea
            QStringList campos;
            const int minAsientos = rsAsientos.FieldCount() - reglaAsientos.faltanParaPartida;
            while (asientosArch.Siguiente(minAsientos, campos)) {
                LlenarFilaRendicion(rsAsientos, campos, reglaAsientos, dteFecha, asientosArch);
                const qint64 nro = rsAsientos.Valor(colNro).toLongLong();
                if (!revisados.contains(nro)) {
                    revisados.insert(nro);
                    if (!GetRsT(QStringLiteral("SELECT AsientoId FROM Asientos WHERE NroAsiento = ?") + basConexiones::Limite(1), {nro}).Eof()) {
                        repetida = true;
                        t.Rollback();
                        return;
                    }
                }
                bool ok = false;
                const qint64 id = campos[0].trimmed().toLongLong(&ok);
                if (!ok) throw asientosArch.Falla(QStringLiteral("el valor \"%1\" de la columna %2 no es un número entero").arg(campos[0], rsAsientos.Info(0).Name));
                // Un renglón que vuelve a venir es un archivo malo (se importaría dos veces).
                if (vistos.contains(id))
                    throw asientosArch.Falla(QStringLiteral("el renglón %1 de la sucursal ya vino en la línea %2").arg(id).arg(vistos.value(id)));
                vistos.insert(id, asientosArch.Linea());
                idsSucursal << id;
                origen << AsientosImportados::Origen{asientosArch.Linea(), QString::number(nro)};
                p.Avanzar();
            }
            // Por la interfaz de asientos: cada asiento revisado y cuadrado antes de grabar nada.
            const QVector<qint64> nuevos = AsientosImportados::Grabar(rsAsientos, origen, [&](int linea, const QString& texto) {
                return ErrorErp::Negocio(QStringLiteral("Archivo %1, línea %2: %3").arg(nombre(reglaAsientos)).arg(linea).arg(texto));
            });
            // Cada renglón nuevo tiene su identidad: la de la sucursal pasa a ser la suya.
            QHash<qint64, qint64> idNuevo;
            for (qsizetype k = 0; k < nuevos.size(); ++k) idNuevo.insert(idsSucursal[k], nuevos[k]);

            // 2. La cuenta corriente (un archivo vacío no tiene filas ni deja leer el IVA).
            auto importar = [&](LectorRendicion& a, const ReglaRendicion& r, const std::function<void(Recordset&)>& ademas) {
                Recordset rs = GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(r.tabla));
                QHash<QString, int> vistas;   // la fila de la sucursal (su primer campo) -> su línea
                while (a.Siguiente(rs.FieldCount() - r.faltanParaPartida, campos)) {
                    const QString clave = campos.value(0).trimmed();
                    if (vistas.contains(clave))
                        throw a.Falla(QStringLiteral("la fila %1 de la sucursal ya vino en la línea %2").arg(clave).arg(vistas.value(clave)));
                    vistas.insert(clave, a.Linea());
                    LlenarFilaRendicion(rs, campos, r, dteFecha, a);
                    if (ademas) ademas(rs);
                    p.Avanzar();
                }
                rs.UpdateBatch();
            };
            if (!ctacteArch.Vacio()) {
                importar(ctacteArch, reglaCtaCte, {});
                // 3. El IVA. Sus dos últimas columnas se ponen acá: el asiento, que llega igual, y la carga.
                if (ivaArch && !ivaArch->Vacio()) {
                    const QDateTime carga = Entorno::Ahora();
                    importar(*ivaArch, reglaIva, [&](Recordset& rs) {
                        const int colNroIva = rs.Indice(QStringLiteral("NroAsiento"));
                        if (colNroIva > 0 && colNroIva < campos.size()) {
                            try {
                                rs.Fields(colNroIva) = basArchivosPadron::LeerValor(campos[colNroIva], rs.Info(colNroIva), ivaArch->Linea(), false);
                            } catch (const ErrorErp& e) {
                                throw ivaArch->Falla(SinLineaRendicion(e.Description));
                            }
                        }
                        const int colCarga = rs.Indice(QStringLiteral("FCarga"));
                        if (colCarga > 0) rs.Fields(colCarga) = carga;
                    });
                }
            }

            // 4. Los costos, con el renglón del asiento ya renumerado (uno que no vino queda como estaba).
            if (costosArch) {
                importar(*costosArch, reglaCostos, [&](Recordset& rs) {
                    const int colAsiento = rs.Indice(QStringLiteral("AsientoId"));
                    const QVariant v = rs.Valor(colAsiento);
                    if (!v.isNull() && idNuevo.contains(v.toLongLong())) rs.Fields(colAsiento) = idNuevo.value(v.toLongLong());
                });
            }
            p.Verificar();
            t.Commit();
        });
        if (repetida) {
            Dialogos::Mensaje(QStringLiteral("Rendicion ya importada. Verifique datos"), Dialogos::Informacion);
            return false;
        }
        return completo;
    }
    ERP_RELANZAR(origen)
}
