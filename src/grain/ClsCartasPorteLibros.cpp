// ClsCartasPorte: los libros de granos. El libro de movimientos de un cereal (reporte 19) sobre las
// cartas de la empresa o de varias empresas, la tabla de salidas MFORLIB (.dbf) del programa del
// libro oficial (su exportación y el mismo libro leído de ella) y el libro de pesaje (reporte 89).
// Las líneas las arma LibroMovimientos; acá solo se leen las filas y se elige lo que va en cada una.
#include "grain/ArchivosCartasPorte.h"
#include "grain/ClsCartasPorte.h"
#include "grain/LibroMovimientos.h"
#include "grain/basCartasPorte.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/TablaDbf.h"
#include "reports/clsReportServer.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QSet>
#include <algorithm>

using basConexiones::GetRs;
using LM = LibroMovimientos;

namespace {

QVariant DiaLibro(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
std::optional<Importe> KilosLibro(const QVariant& v) {
    if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
    return Importe::Desde(v);
}
// Los kilos de un campo de MFORLIB, la tabla que escribe otro programa: un campo numérico (N, F)
// lleva cifras de 0 a 9 y el punto decimal, sin separador de miles (F, también su exponente), y se
// lee exactamente eso; uno de texto se lee como toda cifra escrita ("1.234,56" es 1234.56). En
// blanco no tiene kilos. Lo que no es un número, o uno que ningún importe puede tener, se dice con el
// registro y el campo: el libro no se arma con un 0 que el archivo no dice.
std::optional<Importe> KilosDbf(const TablaDbf& t, qint64 r, const QString& campo) {
    const TablaDbf::Campo& c = t.CampoDe(campo);
    const QVariant v = t.Valor(r, campo);
    const QString texto = v.isNull() ? QString() : v.toString().trimmed();
    if (texto.isEmpty()) return std::nullopt;
    const QString sujeto = QStringLiteral("El campo de kilos %1 del registro %2 de MFORLIB").arg(c.nombre).arg(r + 1);
    const Formato::Cifra cifra = Formato::LeerCifraDbf(texto, c.tipo);
    if (!cifra.Bien()) throw ErrorErp::Negocio(cifra.Aviso(sujeto));
    return cifra.valor;
}
std::optional<qint64> CuentaLibro(const QVariant& v) {
    if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
    return v.toLongLong();
}
QDate FechaLibro(const QVariant& v) {
    if (v.isNull()) return QDate();
    if (v.canConvert<QDateTime>() && v.toDateTime().isValid()) return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Lo que pide cada miembro del libro de las cartas (los trece argumentos comunes).
struct PedidoCartas {
    QDate desde, hasta;
    int cereal = 0;
    Importe saldoAnterior;
    bool noCierraMes = false;
    int renglon = 0;
    bool noSaldoAnterior = false;
    Importe mermas;
    QString nombreCereal, comprobante;
    bool aplicados = false;
    qint64 planta = 0;
    bool fechaDescarga = false;
};

// Las columnas de las partes de la carta, en el orden de LM::Parte (sin Ninguna).
const char* const PartesLibro[] = {"RemitenteId", "DestinatarioId", "CtaOrden1Id", "CtaOrden2Id"};

// La consulta de las cartas de una base (vacía = la de la empresa): la fecha del libro como FechaD,
// el número de la base y las cuatro partes por su id (sus cuentas, CUIT y nombres se leen aparte,
// una vez cada parte).
QString SelectCartasLibro(const QString& base, const QString& columnaFecha, int nroBase) {
    return QStringLiteral("SELECT c.ONCCAEspecieId, c.ONCCAEspecieId AS Cereal, c.%1 AS FechaD, c.FSalidaDiferida, c.TipoCartaPorte, c.Prefijo, c.Nro, "
                          "c.PesoNetoDescarga, c.PesoNetoCarga, c.Kgnetosaplic, c.ProcedObserv, c.Observaciones, %2 AS NroBase, "
                          "c.RemitenteId, c.DestinatarioId, c.CtaOrden1Id, c.CtaOrden2Id FROM %3 c")
        .arg(columnaFecha)
        .arg(nroBase)
        .arg(basConexiones::Tabla(base, QStringLiteral("CartasPorte")));
}

// Una parte de las cartas del libro: su cuenta, su CUIT y su nombre.
struct ParteLibro {
    qint64 cuenta = 0;
    QString cuit, nombre;
};
using PartesDelLibro = QHash<QPair<int, qint64>, ParteLibro>;   // (número de base, ClienteId)

// El filtro de la planta: las plantas transitorias de la planta o, sin ellas, su campo.
basListaIds::Condicion FiltroPlantaLibro(qint64 plantaId) {
    Recordset p = GetRs(QStringLiteral("SELECT ClienteCampoId, plantastransitorias FROM Plantas WHERE PlantaId = ?"), {plantaId});
    QList<qint64> ids;
    if (p.RecordCount() > 0) {
        p.MoveFirst();
        const QString transitorias = p.Valor(1).toString().trimmed();
        ids = transitorias.isEmpty() ? QList<qint64>{p.Valor(0).toLongLong()} : basListaIds::Leer(transitorias);
    }
    return basListaIds::En(QStringLiteral("c.PlantaId"), ids);
}

// Una fila leída con sus partes.
struct CartaLeida {
    int especie = 0;
    QString cereal;
    QDate fecha, salidaDiferida;
    int tipo = 0;
    QString nro;
    std::optional<Importe> netoDescarga, netoCarga, aplicados;
    QString procedObserv, observaciones;
    int base = 0;
    LM::Cuentas cuentas;
    const ParteLibro* partes[4] = {};   // las partes leídas (nullptr = la carta no la tiene)

    void Parte(LM::Parte p, LM::Movimiento& m) const {
        if (p == LM::Parte::Ninguna || !partes[int(p) - 1]) return;
        m.cuit = partes[int(p) - 1]->cuit;
        m.nombre = partes[int(p) - 1]->nombre;
    }
};

// Las columnas numéricas y de fecha se leen sin armar su QVariant (un libro de un año son cien mil
// cartas); lo que no se guarda así (textos, reales) va por Valor.
struct LectorLibro {
    Recordset& q;
    qint64 v = 0;
    bool nulo = false;
    bool Comparable(int i) { return q.ValorComparable(i, v, nulo); }
    std::optional<Importe> Kilos(int i) {
        if (!Comparable(i)) return KilosLibro(q.Valor(i));
        if (nulo) return std::nullopt;
        return Importe::DesdeDiezmilesimos(v);
    }
    std::optional<qint64> Cuenta(int i) {
        if (!Comparable(i)) return CuentaLibro(q.Valor(i));
        if (nulo) return std::nullopt;
        return v / 10000;
    }
    qint64 Entero(int i) {
        if (!Comparable(i)) return q.Valor(i).toLongLong();
        return nulo ? 0 : v / 10000;
    }
    QDate Fecha(int i) {
        if (!Comparable(i)) return FechaLibro(q.Valor(i));
        if (nulo) return QDate();
        return QDate::fromJulianDay(v / 86400000);
    }
};

std::vector<CartaLeida> LeerCartasLibro(Recordset& q, const PartesDelLibro& partes) {
    std::vector<CartaLeida> filas;
    if (q.RecordCount() == 0) return filas;
    filas.reserve(size_t(q.RecordCount()));
    LectorLibro l{q};
    for (q.MoveFirst(); !q.Eof(); q.MoveNext()) {
        CartaLeida c;
        c.especie = int(l.Entero(0));
        c.fecha = l.Fecha(2);
        c.salidaDiferida = l.Fecha(3);
        c.tipo = int(l.Entero(4));
        c.nro = basCartasPorte::NumeroTexto(l.Entero(5), l.Entero(6));
        c.netoDescarga = l.Kilos(7);
        c.netoCarga = l.Kilos(8);
        c.aplicados = l.Kilos(9);
        c.procedObserv = q.Valor(10).toString();
        c.observaciones = q.Valor(11).toString();
        c.base = int(l.Entero(12));
        std::optional<qint64>* cuentas[] = {&c.cuentas.remitente, &c.cuentas.destinatario, &c.cuentas.orden1, &c.cuentas.orden2};
        for (int i = 0; i < 4; ++i) {
            const std::optional<qint64> id = l.Cuenta(13 + i);
            if (!id) continue;
            const auto it = partes.constFind({c.base, *id});
            if (it == partes.constEnd()) continue;   // una parte que no existe es como ninguna
            c.partes[i] = &it.value();
            *cuentas[i] = it->cuenta;
        }
        filas.push_back(std::move(c));
    }
    return filas;
}

bool EntreLibro(const QDate& d, const PedidoCartas& p) { return d.isValid() && d >= p.desde && d <= p.hasta; }

// Lo que arma cada forma del libro con una fila leída.
struct FormaLibro {
    bool empresas = false;
    bool observaciones = true;              // la observación de la carta (en las de la empresa)
    QStringList etiquetas;                  // por base adicional (1 en adelante); la 0 es la empresa
};

// Las filas del libro de una carta: la de sus movimientos (parte 1) y la de su salida (parte 2).
void FilasDeCarta(const CartaLeida& c, const PedidoCartas& p, const FormaLibro& f, std::vector<LM::Movimiento>& out,
                  QSet<QString>& claves) {
    using basCartasPorte::CuentaAnulados;
    using basCartasPorte::CuentaEmpresa;
    const auto es = [](const std::optional<qint64>& x, qint64 v) { return x && *x == v; };
    const auto noEs = [](const std::optional<qint64>& x, qint64 v) { return x && *x != v; };
    const auto& k = c.cuentas;
    const std::optional<Importe> kilosSalida = p.aplicados ? c.aplicados : c.netoCarga;
    const QString observacionCruda = c.base > 0 ? f.etiquetas.value(c.base - 1) : QString();

    const auto agregar = [&](LM::Movimiento m, const QDate& fecha, LM::Parte parte) {
        m.especie = c.especie;
        m.cereal = c.cereal;
        m.fecha = fecha;
        m.nro = c.nro;
        c.Parte(parte, m);
        if (c.base > 0) m.observacion = observacionCruda;
        else if (f.observaciones) m.observacion = m.tipo == QLatin1String("03") ? c.procedObserv : c.observaciones;
        // Las filas repetidas de la unión de varias empresas salen una vez (la misma carta en dos bases).
        if (!f.empresas) {
            out.push_back(std::move(m));
            return;
        }
        const QString clave = QStringList{QString::number(m.especie), m.fecha.toString(Qt::ISODate), m.tipo, m.nro, m.cuit, m.nombre,
                                          m.bruto ? m.bruto->Texto(4) : QStringLiteral("-"), m.netoE ? m.netoE->Texto(4) : QStringLiteral("-"),
                                          m.netoS ? m.netoS->Texto(4) : QStringLiteral("-"), c.procedObserv,
                                          c.base > 0 ? observacionCruda : c.observaciones}
                                  .join(QChar(0x1f));
        if (claves.contains(clave)) return;
        claves.insert(clave);
        out.push_back(std::move(m));
    };

    // Parte 1: los movimientos de la carta.
    const bool excluida = !f.empresas && (c.tipo == 6 || c.tipo == 100 || c.tipo == 81 || c.tipo == 50);
    if (EntreLibro(c.fecha, p) && !excluida) {
        LM::Movimiento m;
        m.tipo = basCartasPorte::GrupoTipo(c.tipo);
        const bool t5 = c.tipo == 5, t90 = c.tipo == 90, t80 = c.tipo == 80;
        if (!t5 && !t90 && !(f.empresas && t80)) m.bruto = c.netoDescarga;
        else if (t5 && es(k.remitente, CuentaEmpresa) && es(k.destinatario, CuentaEmpresa)) m.bruto = c.netoDescarga;
        if (!t5 && !t90 && !t80) m.netoE = c.aplicados;
        else if (t5 && es(k.remitente, CuentaEmpresa) && noEs(k.orden1, 0) && es(k.destinatario, CuentaEmpresa)) m.netoE = c.aplicados;
        if ((t5 || t90 || t80) && noEs(k.destinatario, CuentaEmpresa) && es(k.remitente, CuentaEmpresa) && k.orden1 &&
            (*k.orden1 == 0 || k.orden2))
            m.netoS = kilosSalida;
        else if (es(k.destinatario, CuentaAnulados))
            m.netoS = Importe();
        agregar(m, c.fecha, LM::ContraparteCarta(c.tipo, k));
    }

    // Parte 2: la salida de la carta.
    bool salida = false;
    QDate fechaSalida = c.fecha;
    if (!f.empresas) {
        salida = c.tipo == 1 && EntreLibro(c.fecha, p) && noEs(k.destinatario, CuentaEmpresa) && noEs(k.remitente, CuentaAnulados);
    } else {
        const bool r = es(k.remitente, CuentaEmpresa), nr = noEs(k.remitente, CuentaEmpresa);
        const bool nd = noEs(k.destinatario, CuentaEmpresa);
        const bool o1 = es(k.orden1, CuentaEmpresa), no1 = noEs(k.orden1, CuentaEmpresa);
        const bool o2 = es(k.orden2, CuentaEmpresa), no2 = noEs(k.orden2, CuentaEmpresa);
        const bool diferida = EntreLibro(c.salidaDiferida, p) &&
                              ((nr && nd && o1) || (r && nd && o1) || (r && nd && no1 && o2) || (r && nd && no1 && no2));
        const bool propia = (c.tipo == 6 || c.tipo == 4 || (c.tipo == 1 && nd)) && noEs(k.remitente, CuentaAnulados) && EntreLibro(c.fecha, p);
        salida = diferida || propia;
        if (c.salidaDiferida.isValid()) fechaSalida = c.salidaDiferida;
    }
    if (salida) {
        LM::Movimiento m;
        m.tipo = QStringLiteral("01");
        m.netoS = kilosSalida;
        agregar(m, fechaSalida, LM::ContraparteSalida(k));
    }
}

// Las filas del libro de las cartas: la apertura, los movimientos y el ajuste, en el orden del libro
// (cereal, fecha, bruto de mayor a menor, los que no tienen bruto al final).
std::vector<LM::Movimiento> FilasLibroCartas(const std::vector<CartaLeida>& cartas, const PedidoCartas& p, const FormaLibro& f) {
    std::vector<LM::Movimiento> filas;
    QSet<QString> claves;
    for (const CartaLeida& c : cartas) FilasDeCarta(c, p, f, filas, claves);
    if (!p.mermas.EsCero()) {
        LM::Movimiento a;
        a.especie = p.cereal;
        a.cereal = p.nombreCereal;
        a.fecha = p.hasta;
        a.tipo = QStringLiteral("04");
        a.nro = p.comprobante;
        a.netoS = p.mermas;
        filas.push_back(a);
    }
    std::stable_sort(filas.begin(), filas.end(), [](const LM::Movimiento& a, const LM::Movimiento& b) {
        if (a.especie != b.especie) return a.especie < b.especie;
        if (a.fecha != b.fecha) return a.fecha < b.fecha;
        if (a.bruto.has_value() != b.bruto.has_value()) return a.bruto.has_value();
        if (a.bruto && *a.bruto != *b.bruto) return *a.bruto > *b.bruto;
        return a.nro < b.nro;   // a igual bruto, por el número (la carta y su salida, en ese orden)
    });
    LM::Movimiento apertura;
    apertura.especie = p.cereal;
    apertura.cereal = p.nombreCereal;
    apertura.fecha = p.desde.addDays(-1);
    apertura.tipo = QStringLiteral("04");
    apertura.nro = QStringLiteral("234567");
    apertura.netoS = p.saldoAnterior;
    filas.insert(filas.begin(), apertura);
    return filas;
}

// Muestra el libro (reporte 19) con la especie y el saldo final que puede arrastrar el reporte.
void MostrarLibro(const LM& libro, int cereal, const QDate& desde, const QDate& hasta) {
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), desde);
    srv.AgregarDatosReporte(QStringLiteral("FLDFIN"), hasta);
    srv.AgregarDatosReporte(QStringLiteral("OnccaEspecieId"), cereal);
    srv.AgregarDatosReporte(QStringLiteral("SaldoLibroMov"), QVariant::fromValue(libro.Saldo()));
    srv.ShowReportRS(19, LM::Filas(libro.Lineas()), true);
}

// Corre el libro de las cartas (una o varias empresas); false si se canceló la lectura.
bool LibroCartas(PedidoCartas& p, const QStringList& bases, bool empresas) {
    // Las bases adicionales: solo bases de empresa configuradas (Tabla rechaza las demás).
    for (const QString& b : bases)
        if (!basConexiones::ClasesDeBase(b.trimmed()).contains(QStringLiteral("empresa")))
            throw ErrorErp::Negocio(QStringLiteral("La base de datos \"%1\" no es una de las empresas configuradas").arg(b.trimmed()));
    const bool descarga = p.fechaDescarga || (!empresas && Opcion(QStringLiteral("InstLibroFechaDescarga")));
    const QString columnaFecha = descarga ? QStringLiteral("FDescarga") : QStringLiteral("FEmision");
    const QVariant desde = DiaLibro(p.desde), hasta = DiaLibro(p.hasta.addDays(1));

    // Una consulta de las cartas (todas las bases) y una del padrón de sus partes.
    QString sql, sqlPartes;
    basConexiones::Valores v;
    for (int i = 0; i <= bases.size(); ++i) {
        const QString base = i == 0 ? QString() : bases.at(i - 1).trimmed();
        QString filtro = QStringLiteral(" WHERE c.ONCCAEspecieId = ? AND ((c.%1 >= ? AND c.%1 < ?)").arg(columnaFecha);
        basConexiones::Valores vf{p.cereal, desde, hasta};
        if (empresas) {
            filtro += QStringLiteral(" OR (c.FSalidaDiferida >= ? AND c.FSalidaDiferida < ?)");
            vf << desde << hasta;
        }
        filtro += QStringLiteral(")");
        if (!empresas) filtro += QStringLiteral(" AND c.TipoCartaPorte NOT IN (6, 100, 81, 50)");
        if (i == 0 && p.planta != 0) {
            const basListaIds::Condicion pl = FiltroPlantaLibro(p.planta);
            filtro += QStringLiteral(" AND ") + pl.sql;
            vf += pl.valores;
        }
        if (i > 0) {
            sql += QStringLiteral(" UNION ALL ");
            sqlPartes += QStringLiteral(" UNION ALL ");
        }
        // Las cartas de un cereal que la base tiene (el nombre es el de la especie en esa base).
        sql += SelectCartasLibro(base, columnaFecha, i) + filtro +
               QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 e WHERE e.OnccaEspecieId = c.ONCCAEspecieId)")
                   .arg(basConexiones::Tabla(base, QStringLiteral("ONCCAEspecies")));
        v += vf;
        // Las partes: todo el padrón de la base (una lectura corta; cruzar las cuatro columnas de las
        // cartas con él en la consulta cuesta más que leerlo).
        sqlPartes += QStringLiteral("SELECT %1 AS NroBase, ClienteId, NroCtaCte, CUIT, Nombre FROM %2")
                         .arg(i)
                         .arg(basConexiones::Tabla(base, QStringLiteral("Clientes")));
    }

    Recordset q, qp, qe;
    if (!Progreso::Correr(QStringLiteral("Libro de movimientos de granos"), [&](Progreso& pr) {
            pr.Texto(QStringLiteral("Leyendo las cartas de porte..."));
            q = pr.Leer([&] {
                qp = GetRs(sqlPartes);
                qe = GetRs(QStringLiteral("SELECT Nombre FROM ONCCAEspecies WHERE OnccaEspecieId = ?"), {p.cereal});
                return GetRs(sql, v);
            });
        }))
        return false;
    PartesDelLibro partes;
    if (qp.RecordCount() > 0)
        for (qp.MoveFirst(); !qp.Eof(); qp.MoveNext())
            partes.insert({qp.Valor(0).toInt(), qp.Valor(1).toLongLong()},
                      {CuentaLibro(qp.Valor(2)).value_or(0), qp.Valor(3).toString(), qp.Valor(4).toString()});

    FormaLibro f;
    f.empresas = empresas;
    f.observaciones = empresas ? Opcion(QStringLiteral("InstLibroEmpresasObservaciones")) : !Opcion(QStringLiteral("InstLibroSinObservaciones"));
    for (const QString& b : bases) f.etiquetas << ValorOpcion(QStringLiteral("InstLibroEmpresasEtiquetas"), b.trimmed());
    auto leidas = LeerCartasLibro(q, partes);
    if (qe.RecordCount() > 0) {
        qe.MoveFirst();
        const QString cereal = qe.Valor(0).toString().trimmed();
        for (CartaLeida& c : leidas) c.cereal = cereal;
    }
    const std::vector<LM::Movimiento> filas = FilasLibroCartas(leidas, p, f);

    LM::Pedido lp;
    lp.desde = p.desde;
    lp.hasta = p.hasta;
    lp.saldoAnterior = p.saldoAnterior;
    lp.noCierraMes = p.noCierraMes;
    lp.renglon = p.renglon;
    lp.noSaldoAnterior = p.noSaldoAnterior;
    lp.origen = empresas ? LM::Origen::Empresas : LM::Origen::Cartas;
    LM libro(lp);
    libro.Armar(filas);
    p.saldoAnterior = libro.Saldo();
    p.renglon = libro.Renglon();
    MostrarLibro(libro, p.cereal, p.desde, p.hasta);
    return true;
}

// ---- la tabla de salidas MFORLIB

// La tabla MFORLIB de la carpeta; sin ella, el mensaje de la tabla que falta.
QString ArchivoSalidasDbf() {
    const QString carpeta = ArchivosCartasPorte::CarpetaSalidasDbf();
    const QString archivo = TablaDbf::Ubicar(carpeta, QStringLiteral("MFORLIB"));
    if (archivo.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra la tabla %1").arg(QDir(carpeta).filePath(QStringLiteral("MFORLIB.dbf"))));
    return archivo;
}

// Un texto de la tabla (un nombre) cortado a `largo` y al ancho del campo.
QString CortadoDbf(const TablaDbf& t, const QString& campo, const QString& valor, int largo) {
    return valor.trimmed().left(std::min(largo, t.CampoDe(campo).largo));
}

} // namespace

// ---------------------------------------------------------------- libro de movimientos

void ClsCartasPorte::GetLibroMovimientos(const QDate& dteDesde, const QDate& dtehasta, int intCereal, Importe& sngSaldoAnterior,
                                         bool blnNoCierraMes, int& intRenglon, bool blnNoSaldoAnterior, const Importe& sngMermas,
                                         const QString& strcereal, const QString& strComprob, bool blnAplicados, qint64 plantaid,
                                         bool blnFDescarga) {
    try {
        PedidoCartas p{dteDesde, dtehasta, intCereal, sngSaldoAnterior, blnNoCierraMes, intRenglon, blnNoSaldoAnterior, sngMermas,
                       strcereal, strComprob, blnAplicados, plantaid, blnFDescarga};
        if (!LibroCartas(p, {}, false)) return;
        sngSaldoAnterior = p.saldoAnterior;
        intRenglon = p.renglon;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetLibroMovimientos"))
}

void ClsCartasPorte::GetLibroMovimientosEmpresas(const QDate& dteDesde, const QDate& dtehasta, int intCereal, Importe& sngSaldoAnterior,
                                                 bool blnNoCierraMes, int& intRenglon, bool blnNoSaldoAnterior, const Importe& sngMermas,
                                                 const QString& strcereal, const QString& strComprob, bool blnAplicados, qint64 plantaid,
                                                 bool blnFDescarga, const QString& StrBase1, const QString& strBase2,
                                                 const QString& strBase3, const QString& strBase4, int intCantEmpresas) {
    try {
        if (intCantEmpresas < 0 || intCantEmpresas > 4) throw ErrorErp::Negocio(QStringLiteral("El libro lee de 0 a 4 empresas más"));
        PedidoCartas p{dteDesde, dtehasta, intCereal, sngSaldoAnterior, blnNoCierraMes, intRenglon, blnNoSaldoAnterior, sngMermas,
                       strcereal, strComprob, blnAplicados, plantaid, blnFDescarga};
        const QStringList bases = QStringList{StrBase1, strBase2, strBase3, strBase4}.mid(0, intCantEmpresas);
        if (!LibroCartas(p, bases, true)) return;
        sngSaldoAnterior = p.saldoAnterior;
        intRenglon = p.renglon;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetLibroMovimientosEmpresas"))
}

// ---------------------------------------------------------------- la tabla de salidas .dbf

void ClsCartasPorte::ExportarSalidasDbf(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        Recordset q = GetRs(QStringLiteral("SELECT c.ONCCAEspecieId, e.Nombre, c.FEmision, c.Prefijo, c.Nro, d.CUIT, d.Nombre, "
                                           "c.PesoNetoCarga, c.Kgnetosaplic FROM CartasPorte c "
                                           "INNER JOIN ONCCAEspecies e ON e.OnccaEspecieId = c.ONCCAEspecieId "
                                           "INNER JOIN Clientes d ON d.ClienteId = c.DestinatarioId "
                                           "WHERE c.FEmision >= ? AND c.FEmision < ? ORDER BY c.ONCCAEspecieId, c.FEmision, c.CartaPorteId"),
                            {DiaLibro(dteDesde), DiaLibro(dtehasta.addDays(1))});
        if (q.RecordCount() == 0) return;
        const QString archivo = ArchivoSalidasDbf();
        const bool aplicados = Opcion(QStringLiteral("InstSalidasDbfKgAplicados"));

        // Se arma una copia de la tabla y reemplaza a la tabla solo si quedó completa.
        const QString copia = archivo + QStringLiteral(".nueva");
        QFile::remove(copia);
        if (!QFile::copy(archivo, copia)) throw ErrorErp::Negocio(QStringLiteral("No se puede abrir la tabla %1").arg(archivo));
        try {
            TablaDbf t = TablaDbf::Abrir(copia);
            for (qint64 r = 0; r < t.Registros(); ++r)
                if (!t.Borrado(r)) t.Borrar(r);
            const bool codigoTexto = t.CampoDe(QStringLiteral("CODIGO")).tipo == 'C';
            for (q.MoveFirst(); !q.Eof(); q.MoveNext()) {
                const qint64 r = t.Agregar();
                const auto escribir = [&](const QString& campo, const QVariant& valor) {
                    try {
                        t.Escribir(r, campo, valor);
                    } catch (const ErrorDbf&) {
                        throw ErrorErp::Negocio(QStringLiteral("El valor de %1 no entra en el archivo").arg(campo));
                    }
                };
                const QVariant kilos = q.Valor(aplicados ? 8 : 7);
                escribir(QStringLiteral("CODIGO"), codigoTexto ? QVariant(q.Valor(0).toString()) : QVariant(q.Valor(0).toLongLong()));
                escribir(QStringLiteral("NOMGRANO"), CortadoDbf(t, QStringLiteral("NOMGRANO"), q.Valor(1).toString(), 30));
                escribir(QStringLiteral("FECHAEMI"), FechaLibro(q.Valor(2)));
                escribir(QStringLiteral("TIPO"), QStringLiteral("01"));
                escribir(QStringLiteral("NROCPORTE"), basCartasPorte::NumeroTexto(q.Valor(3), q.Valor(4)));
                escribir(QStringLiteral("CUITREMI"), q.Valor(5).toString());
                escribir(QStringLiteral("NOMBREMI"), CortadoDbf(t, QStringLiteral("NOMBREMI"), q.Valor(6).toString(), 30));
                escribir(QStringLiteral("BRUTOE"), 0);
                escribir(QStringLiteral("NETOE"), 0);
                escribir(QStringLiteral("NETOS"), kilos.isNull() ? QStringLiteral("0") : Importe::Desde(kilos).Texto(4));
            }
            t.Grabar();
            if (!QFile::remove(archivo) || !QFile::rename(copia, archivo))
                throw ErrorErp::Negocio(QStringLiteral("No se puede escribir la tabla %1").arg(archivo));
        } catch (const ErrorDbf& e) {
            QFile::remove(copia);
            throw ErrorErp::Negocio(QString::fromStdString(e.what()));
        } catch (...) {
            QFile::remove(copia);
            throw;
        }
        Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.ExportarSalidasDbf"))
}

void ClsCartasPorte::GetLibroMovimientosDbf(const QDate& dteDesde, const QDate& dtehasta, int intCereal, Importe& sngSaldoAnterior,
                                            bool blnNoCierraMes, int& intRenglon, bool blnNoSaldoAnterior, const Importe& sngMermas,
                                            const QString& strcereal, const QString& strComprob) {
    Q_UNUSED(strcereal);
    Q_UNUSED(strComprob);
    try {
        TablaDbf t;
        try {
            t = TablaDbf::Abrir(ArchivoSalidasDbf());
        } catch (const ErrorDbf& e) {
            throw ErrorErp::Negocio(QString::fromStdString(e.what()));
        }
        const QString codigo = QString::number(intCereal);
        std::vector<LM::Movimiento> filas;
        for (qint64 r = 0; r < t.Registros(); ++r) {
            if (t.Borrado(r) || t.Valor(r, QStringLiteral("CODIGO")).toString().trimmed() != codigo) continue;
            LM::Movimiento m;
            m.especie = intCereal;
            m.cereal = t.Valor(r, QStringLiteral("NOMGRANO")).toString();
            m.fecha = t.Valor(r, QStringLiteral("FECHAEMI")).toDate();
            m.tipo = t.Valor(r, QStringLiteral("TIPO")).toString();
            m.nro = t.Valor(r, QStringLiteral("NROCPORTE")).toString();
            m.cuit = t.Valor(r, QStringLiteral("CUITREMI")).toString();
            m.nombre = t.Valor(r, QStringLiteral("NOMBREMI")).toString();
            m.bruto = KilosDbf(t, r, QStringLiteral("BRUTOE"));
            m.netoE = KilosDbf(t, r, QStringLiteral("NETOE"));
            m.netoS = KilosDbf(t, r, QStringLiteral("NETOS"));
            filas.push_back(std::move(m));
        }
        std::stable_sort(filas.begin(), filas.end(), [](const LM::Movimiento& a, const LM::Movimiento& b) {
            if (a.fecha != b.fecha) return a.fecha < b.fecha;
            return a.netoS.value_or(Importe()) < b.netoS.value_or(Importe());
        });
        if (filas.empty()) {
            // Un cereal que la tabla no tiene: una fila de relleno del día anterior al período.
            Recordset e = GetRs(QStringLiteral("SELECT Nombre FROM ONCCAEspecies WHERE OnccaEspecieId = ?"), {intCereal});
            LM::Movimiento m;
            m.especie = intCereal;
            if (e.RecordCount() > 0) {
                e.MoveFirst();
                m.cereal = e.Valor(0).toString().trimmed();
            }
            m.fecha = dteDesde.addDays(-1);
            m.tipo = QStringLiteral("01");
            m.nro = QStringLiteral("0");
            m.netoS = sngSaldoAnterior;
            filas.push_back(m);
        }
        LM::Pedido lp;
        lp.desde = dteDesde;
        lp.hasta = dtehasta;
        lp.saldoAnterior = sngSaldoAnterior;
        lp.noCierraMes = blnNoCierraMes;
        lp.renglon = intRenglon;
        lp.noSaldoAnterior = blnNoSaldoAnterior;
        lp.mermas = sngMermas;
        lp.origen = LM::Origen::Dbf;
        LM libro(lp);
        libro.Armar(filas);
        sngSaldoAnterior = libro.Saldo();
        intRenglon = libro.Renglon();
        MostrarLibro(libro, intCereal, dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetLibroMovimientosDbf"))
}

// ---------------------------------------------------------------- libro de pesaje

bool ClsCartasPorte::GetLibroPesaje(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNro, qint64 balanza, qint64 primeraHoja) {
    try {
        const bool deLasCartas = Opcion(QStringLiteral("InstLibroPesajeTiqueCP"));
        const QString pesos = deLasCartas
                                  ? QStringLiteral("c.PesoBrutoDescarga AS PB, c.PesoTaraDescarga AS PT, c.PesoNetoDescarga AS PN")
                                  : QStringLiteral("CASE WHEN c.TipoCartaPorte = 5 THEN c.PesoBrutoCarga ELSE c.PesoBrutoDescarga END AS PB, "
                                                   "CASE WHEN c.TipoCartaPorte = 5 THEN c.PesoTaraCarga ELSE c.PesoTaraDescarga END AS PT, "
                                                   "CASE WHEN c.TipoCartaPorte = 5 THEN c.PesoNetoCarga ELSE c.PesoNetoDescarga END AS PN");
        const QString columnas = QStringLiteral(
            "%1 AS Fecha, %2 AS Balanza, %3 AS Tique, c.Prefijo, c.Nro, r.Nombre AS RemNombre, r.CUIT AS RemitenteCUIT, "
            "t.Nombre AS Transportista, t.CUIT AS TransportistaCUIT, k.ChasisDominio, k.AcopladoDominio, d.Nombre AS Destinatario, "
            "d.CUIT AS DestinatarioCUIT, %4, e.Nombre AS Especie, k.ChoferNombre AS Chofer");
        const QString juntas = QStringLiteral(
            "LEFT JOIN Clientes r ON r.ClienteId = c.RemitenteId LEFT JOIN Clientes t ON t.ClienteId = c.TransportistaId "
            "LEFT JOIN Clientes d ON d.ClienteId = c.DestinatarioId LEFT JOIN ClientesCamiones k ON k.ClienteCamionId = c.ClienteCamionId "
            "LEFT JOIN ONCCAEspecies e ON e.OnccaEspecieId = c.ONCCAEspecieId ");
        const QString sql =
            deLasCartas ? QStringLiteral("SELECT %1 FROM CartasPorte c %2 WHERE c.FEmision >= ? AND c.FEmision < ? AND c.NroTique IS NOT NULL "
                                         "ORDER BY c.FEmision, c.NroTique")
                              .arg(columnas.arg(QStringLiteral("c.FEmision"), QStringLiteral("1"), QStringLiteral("c.NroTique"), pesos), juntas)
                        : QStringLiteral("SELECT %1 FROM CartasPortePesaje p LEFT JOIN CartasPorte c ON c.CartaPorteId = p.CartaPorteId %2 "
                                         "WHERE p.Fecha >= ? AND p.Fecha < ? ORDER BY p.Fecha, p.balanzaid, p.Nro")
                              .arg(columnas.arg(QStringLiteral("p.Fecha"), QStringLiteral("p.balanzaid"), QStringLiteral("p.Nro"), pesos), juntas);
        Recordset q = GetRs(sql, {DiaLibro(dteDesde), DiaLibro(dtehasta.addDays(1))});
        Recordset escala = GetRs(QStringLiteral("SELECT Direccion FROM balanzas WHERE balanzaid = ?"), {balanza});
        if (q.RecordCount() == 0) return false;
        QString direccion;
        if (escala.RecordCount() > 0) {
            escala.MoveFirst();
            direccion = escala.Valor(0).toString();
        }

        const auto kilos = [](const char* columna) {
            return basCartasPorte::ColumnaArmada{QString::fromLatin1(columna), Ado::adCurrency, [c = QString::fromLatin1(columna)](const Recordset& r) {
                                                     return QVariant::fromValue(KilosLibro(r.Valor(c)).value_or(Importe()));
                                                 }};
        };
        const auto pb = kilos("PB"), pt = kilos("PT"), pn = kilos("PN");
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            q,
            {QStringLiteral("Balanza"), QStringLiteral("Tique"), QStringLiteral("Prefijo"), QStringLiteral("Nro"), QStringLiteral("RemNombre"),
             QStringLiteral("PB"), QStringLiteral("PT"), QStringLiteral("PN")},
            {{QStringLiteral("NROTIQUE"), Ado::adVarWChar,
              [deLasCartas](const Recordset& r) {
                  const qint64 tique = r.Valor(QStringLiteral("Tique")).toLongLong();
                  return QVariant(deLasCartas ? QStringLiteral("0001%1").arg(tique, 8, 10, QLatin1Char('0'))
                                              : basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Balanza")), tique));
              }},
             {QStringLiteral("Remitente"), Ado::adVarWChar,
              [](const Recordset& r) {
                  return r.Valor(QStringLiteral("Nro")).isNull() ? QVariant(QStringLiteral("COMPROBATE ANULADO")) : r.Valor(QStringLiteral("RemNombre"));
              }},
             {QStringLiteral("nrocartaporte"), Ado::adVarWChar,
              [](const Recordset& r) {
                  return QVariant(basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
              }},
             pb, pt, pn});
        // En el orden del libro.
        Recordset libro = Recordset::Nuevo();
        const QStringList orden{QStringLiteral("Fecha"), QStringLiteral("NROTIQUE"), QStringLiteral("Remitente"), QStringLiteral("RemitenteCUIT"),
                                QStringLiteral("Transportista"), QStringLiteral("TransportistaCUIT"), QStringLiteral("ChasisDominio"),
                                QStringLiteral("AcopladoDominio"), QStringLiteral("Destinatario"), QStringLiteral("DestinatarioCUIT"),
                                QStringLiteral("PB"), QStringLiteral("PT"), QStringLiteral("PN"), QStringLiteral("Especie"),
                                QStringLiteral("nrocartaporte"), QStringLiteral("Chofer")};
        const QStringList nombres{QStringLiteral("Fecha"), QStringLiteral("NROTIQUE"), QStringLiteral("Remitente"), QStringLiteral("RemitenteCUIT"),
                                  QStringLiteral("Transportista"), QStringLiteral("TransportistaCUIT"), QStringLiteral("ChasisDominio"),
                                  QStringLiteral("AcopladoDominio"), QStringLiteral("Destinatario"), QStringLiteral("DestinatarioCUIT"),
                                  QStringLiteral("PesoBrutoDescarga"), QStringLiteral("PesoTaraDescarga"), QStringLiteral("PesoNetoDescarga"),
                                  QStringLiteral("Especie"), QStringLiteral("nrocartaporte"), QStringLiteral("Chofer")};
        for (int i = 0; i < orden.size(); ++i) {
            InfoCampo info{nombres.at(i), Ado::adVarWChar};
            if (i == 0) info.Type = Ado::adDate;
            else if (i >= 10 && i <= 12) info.Type = Ado::adCurrency;
            libro.AgregarCampo(info);
        }
        for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
            libro.AddNew();
            for (int i = 0; i < orden.size(); ++i) libro[nombres.at(i)] = filas.Valor(orden.at(i));
        }
        libro.MoveFirst();

        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDINICIO"), dteDesde);
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN"), dtehasta);
        // El número del libro queda fijo en cada hoja; FLDNRO es el contador de las hojas (el reporte le
        // suma 1 en cada hoja siguiente).
        srv.AgregarDatosReporte(QStringLiteral("FLDLIBRO"), lngNro);
        srv.AgregarDatosReporte(QStringLiteral("FLDNRO"), primeraHoja > 0 ? primeraHoja : 1);
        srv.AgregarDatosReporte(QStringLiteral("lbld"), direccion);
        srv.ShowReportRS(89, libro, true);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetLibroPesaje"))
}
