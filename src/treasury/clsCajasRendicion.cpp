// Rendición de la sucursal: la exportación de los movimientos sin rendir (juego de archivos por tabla
// o archivo por secciones) y las dos importaciones de la casa central. El formato de los renglones,
// los bloques de números y las carpetas están en treasury/RendicionArchivos.
//
// Exportación: los archivos se escriben en temporales; la marca de los movimientos escritos (por sus
// ids, no los que estén pendientes al marcar), el estado de los cheques y los contadores van en una
// transacción, y los archivos quedan en su lugar justo antes de confirmarla: una falla o un
// "Cancelar" no deja archivos ni marcas.
//
// Importación: todo en una transacción (la comprobación de "ya importada" también, bajo el candado de
// escritura); una falla la deshace entera y el archivo ya está suelto (se lee de una vez).
#include "treasury/clsCajas.h"
#include "treasury/RendicionArchivos.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "ledger/AsientosImportados.h"
#include "ledger/FilasExportadas.h"
#include "platform/ArchivoFijo.h"
#include "platform/ArchivoSeparado.h"
#include <QFile>
#include <QSet>
#include <functional>

using namespace basConexiones;

namespace {

constexpr int TramoRendicion = 400;   // valores ligados por sentencia en las listas de ids

/// "?,?,?" para n valores.
QString MarcasRendicion(qsizetype n) { return QStringList(n, QStringLiteral("?")).join(QLatin1Char(',')); }

/// Corre `sql` (con "%1" donde van los "?" de la lista) por tramos de la lista de ids y entrega cada fila.
void PorTramosRendicion(const QString& sql, const QVector<qint64>& ids, const QVariantList& antes,
                        const std::function<void(Recordset&)>& fila) {
    for (qsizetype i = 0; i < ids.size(); i += TramoRendicion) {
        const qsizetype n = std::min<qsizetype>(TramoRendicion, ids.size() - i);
        Valores vals = antes;
        for (qsizetype k = 0; k < n; ++k) vals << ids[i + k];
        Recordset rs = GetRs(sql.arg(MarcasRendicion(n)), vals);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) fila(rs);
    }
}

/// Lo mismo para una sentencia que cambia filas dentro de la transacción; devuelve las afectadas.
qint64 EjecutarPorTramosRendicion(const QString& sql, const QVector<qint64>& ids, const QVariantList& antes) {
    qint64 total = 0;
    for (qsizetype i = 0; i < ids.size(); i += TramoRendicion) {
        const qsizetype n = std::min<qsizetype>(TramoRendicion, ids.size() - i);
        Valores vals = antes;
        for (qsizetype k = 0; k < n; ++k) vals << ids[i + k];
        total += Ejecutar(sql.arg(MarcasRendicion(n)), vals);
    }
    return total;
}

void AvanzarRendicion(Progreso* p) {
    if (p) p->Avanzar();
}
void TextoRendicion(Progreso* p, const QString& texto) {
    if (p) p->Texto(texto);
}

/// Lo que escribe una exportación.
struct EscrituraRendicion {
    ArchivoFijo::Exportacion exp;
    QVector<qint64> movimientos;   // MovCajaId escritos, en orden
    QVector<qint64> asientos;      // sus números de asiento, sin repetir
    qint64 n = 0;
    QDate hoy;
    Progreso* p = nullptr;
    ArchivoSeparado::Cambios cambios;
    FilasExportadas nombres;   // las filas como las conoce el usuario, para el aviso

    void Fila(int archivo, Recordset& rs, const QString& tabla, const QHash<QString, QString>& reemplazos = {}) {
        const ArchivoSeparado::Registro r = RendicionArchivos::RenglonFila(rs, reemplazos);
        exp.Escribir(archivo, r);
        cambios.Anotar(nombres.Nombre(rs, tabla), r.Cambiados());
        AvanzarRendicion(p);
    }

    /// Los movimientos pendientes (ninguno: false). Anota sus ids y asientos.
    bool Movimientos(int archivo) {
        TextoRendicion(p, QStringLiteral("Movimientos de caja..."));
        Recordset rs = GetRs(QStringLiteral("SELECT * FROM MovCaja WHERE Rendicion IS NULL ORDER BY MovCajaId"));
        if (rs.RecordCount() == 0) return false;
        const QHash<QString, QString> reemplazos = {{QStringLiteral("rendicion"), QString::number(n)},
                                                    {QStringLiteral("fecharendicion"), RendicionArchivos::Fecha(hoy)},
                                                    {QStringLiteral("frendicion"), RendicionArchivos::Fecha(hoy)}};
        QSet<qint64> vistos;
        const int colId = rs.Indice(QStringLiteral("MovCajaId")), colAsiento = rs.Indice(QStringLiteral("AsientoId"));
        const int colFecha = rs.Indice(QStringLiteral("Fecha"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            nombres.Movimiento(rs.Valor(colId).toLongLong(), rs.Valor(colAsiento).toLongLong(), rs.Valor(colFecha).toDate());
            Fila(archivo, rs, QStringLiteral("MovCaja"), reemplazos);
            movimientos << rs.Valor(colId).toLongLong();
            const QVariant a = rs.Valor(colAsiento);
            if (!a.isNull() && !vistos.contains(a.toLongLong())) {
                vistos.insert(a.toLongLong());
                asientos << a.toLongLong();
            }
        }
        return true;
    }
    void PorMovimiento(int archivo, const QString& tabla, const QString& sql, const QString& texto, const QVariantList& antes = {}) {
        TextoRendicion(p, texto);
        PorTramosRendicion(sql, movimientos, antes, [&](Recordset& rs) { Fila(archivo, rs, tabla); });
    }
    void PorAsiento(int archivo, const QString& tabla, const QString& orden, const QString& texto) {
        TextoRendicion(p, texto);
        PorTramosRendicion(QStringLiteral("SELECT * FROM %1 WHERE NroAsiento IN (%2) ORDER BY %3").arg(tabla, QStringLiteral("%1"), orden),
                           asientos, {}, [&](Recordset& rs) { Fila(archivo, rs, tabla); });
    }
    /// Lo hecho, para el aviso de quien exportó.
    clsCajas::InformeRendicion Informe() const {
        clsCajas::InformeRendicion i;
        i.numero = n;
        i.movimientos = movimientos.size();
        i.archivos = exp.Rutas();
        i.camposCambiados = cambios.campos;
        i.filasCambiadas = cambios.filas;
        return i;
    }
};

void AvisoSinPendientesRendicion() {
    Dialogos::Mensaje(QStringLiteral("No hay movimientos pendientes de rendir"), Dialogos::Informacion);
}

/// La marca de los movimientos escritos y los contadores, en la transacción abierta.
void MarcarRendicion(const EscrituraRendicion& e, bool centro) {
    const QDateTime hoy(e.hoy, QTime(0, 0));
    EjecutarPorTramosRendicion(QStringLiteral("UPDATE MovCaja SET Rendicion = ?, FechaRendicion = ? "
                                              "WHERE Rendicion IS NULL AND MovCajaId IN (%1)"),
                               e.movimientos, {e.n, hoy});
    if (!centro) Ejecutar(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = 9 WHERE CarteraChequeEstadoId = 1"));
    if (e.n == RendicionArchivos::NumeroCongelado) return;
    // El contador avanza solo si sigue en el número exportado (otra exportación a la vez lo movió).
    const qint64 cambiadas =
        centro ? Ejecutar(QStringLiteral("UPDATE Parametros SET CajaRendicion = CajaRendicion + 1, "
                                         "CajaPrefijoAsiento = CajaPrefijoAsiento + 1, MinutaPrefijoAsiento = CajaPrefijoAsiento + 2 "
                                         "WHERE CajaRendicion = ?"),
                          {e.n})
               : Ejecutar(QStringLiteral("UPDATE Parametros SET CajaRendicion = CajaRendicion + 1, CajaFechaRendicion = ?, "
                                         "CajaPrefijoAsiento = CajaPrefijoAsiento + 1 WHERE CajaRendicion = ?"),
                          {hoy, e.n});
    if (cambiadas == 0)
        throw ErrorErp(1, QStringLiteral("El número de rendición cambió durante la exportación (otra exportación a la vez); "
                                         "vuelva a exportar"));
}

/// Cierra la exportación: marca, pone los archivos en su lugar y confirma; si la confirmación falla
/// los archivos se borran.
void CerrarExportacionRendicion(EscrituraRendicion& e, bool centro) {
    RendicionArchivos::CorrerEnganchePrueba();
    if (e.p) e.p->Verificar();
    {
        Transaccion t;
        MarcarRendicion(e, centro);
        e.exp.Confirmar();
        try {
            t.Commit();
        } catch (...) {
            for (const QString& r : e.exp.Rutas()) QFile::remove(r);
            throw;
        }
    }
    Sistema().AbrirRs();
}

} // namespace

qint64 clsCajas::GetNroRendicion() {
    return basFunciones::ValorNoNulo(Sistema().Campos(QStringLiteral("CajaRendicion"))).toLongLong();
}

bool clsCajas::ExportarRendicion(Progreso* progreso) {
    try {
        informeRendicion = {};
        EscrituraRendicion e;
        e.p = progreso;
        Sistema().AbrirRs();
        e.n = GetNroRendicion();
        e.hoy = Entorno::Ahora().date();
        const QString carpeta = RendicionArchivos::CarpetaCierre();
        auto archivo = [&](const QString& base) { return e.exp.Archivo(RendicionArchivos::Ruta(carpeta, RendicionArchivos::NombreArchivo(base, e.n))); };
        const int mov = archivo(QStringLiteral("MovCaja"));
        if (!e.Movimientos(mov)) {
            AvisoSinPendientesRendicion();
            return false;
        }
        e.PorMovimiento(archivo(QStringLiteral("MovCajaDetalle")), QStringLiteral("MovCajaDetalle"),
                        QStringLiteral("SELECT * FROM MovCajaDetalle WHERE MovCajaId IN (%1) ORDER BY MovCajaDetalleId"),
                        QStringLiteral("Renglones..."));
        e.PorAsiento(archivo(QStringLiteral("Asientos")), QStringLiteral("Asientos"), QStringLiteral("AsientoId"), QStringLiteral("Asientos..."));
        e.PorMovimiento(archivo(QStringLiteral("Cheques")), QStringLiteral("CarteraCheques"),
                        QStringLiteral("SELECT * FROM CarteraCheques WHERE MovCajaId IN (%1) ORDER BY CarteraChequeId"),
                        QStringLiteral("Cheques..."));
        if (Opcion(QStringLiteral("RendicionFabrica"))) {
            e.PorAsiento(archivo(QStringLiteral("AsientosFabrica")), QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"),
                         QStringLiteral("Asientos de fábrica..."));
        } else {
            e.PorAsiento(archivo(QStringLiteral("IVA")), QStringLiteral("IVA"), QStringLiteral("IvaId"), QStringLiteral("IVA..."));
            e.PorAsiento(archivo(QStringLiteral("CtaCte")), QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                         QStringLiteral("Cuenta corriente..."));
        }
        CerrarExportacionRendicion(e, false);
        informeRendicion = e.Informe();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.ExportarRendicion"))
}

bool clsCajas::ExportarRendicionCentro(Progreso* progreso) {
    try {
        informeRendicion = {};
        EscrituraRendicion e;
        e.p = progreso;
        Sistema().AbrirRs();
        e.n = GetNroRendicion();
        e.hoy = Entorno::Ahora().date();
        const int f = e.exp.Archivo(RendicionArchivos::Ruta(RendicionArchivos::CarpetaCierre(), RendicionArchivos::NombreArchivo(QStringLiteral("Rendicion"), e.n)));
        e.exp.Escribir(f, RendicionArchivos::MarcaMovCaja);
        if (!e.Movimientos(f)) {
            AvisoSinPendientesRendicion();
            return false;
        }
        e.exp.Escribir(f, RendicionArchivos::MarcaAsientos);
        e.PorAsiento(f, QStringLiteral("Asientos"), QStringLiteral("AsientoId"), QStringLiteral("Asientos..."));
        e.exp.Escribir(f, RendicionArchivos::MarcaDetalle);
        e.PorMovimiento(f, QStringLiteral("MovCajaDetalle"), QStringLiteral("SELECT * FROM MovCajaDetalle WHERE MovCajaId IN (%1) ORDER BY MovCajaDetalleId"),
                        QStringLiteral("Renglones..."));
        // Los cheques que salieron por un movimiento escrito con un renglón en la cuenta de cheques
        // de la casa central (cada cheque una vez, aunque el movimiento tenga varios renglones así).
        e.exp.Escribir(f, RendicionArchivos::MarcaCheques);
        const qint64 cuenta = basGeneral::OpcionInstalacion(QStringLiteral("RendicionCentroCuentaCheques"), QStringLiteral("358")).toLongLong();
        e.PorMovimiento(f, QStringLiteral("CarteraCheques"),
                        QStringLiteral("SELECT * FROM CarteraCheques WHERE EXISTS (SELECT 1 FROM MovCajaDetalle d "
                                       "WHERE d.MovCajaId = CarteraCheques.MovCajaIdEgreso AND d.CuentaContableId = ?) "
                                       "AND MovCajaIdEgreso IN (%1) ORDER BY CarteraChequeId"),
                        QStringLiteral("Cheques..."), {cuenta});
        e.exp.Escribir(f, RendicionArchivos::MarcaIva);
        e.PorAsiento(f, QStringLiteral("IVA"), QStringLiteral("IvaId"), QStringLiteral("IVA..."));
        e.exp.Escribir(f, RendicionArchivos::MarcaCtaCte);
        e.PorAsiento(f, QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"), QStringLiteral("Cuenta corriente..."));
        e.exp.Escribir(f, RendicionArchivos::MarcaCancela);
        e.PorMovimiento(f, QStringLiteral("CtaCte"), QStringLiteral("SELECT * FROM CtaCte WHERE MovCajaId IN (%1) ORDER BY CtaCteId"),
                        QStringLiteral("Cancelaciones..."));
        CerrarExportacionRendicion(e, true);
        informeRendicion = e.Informe();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.ExportarRendicionCentro"))
}

// ---------------------------------------------------------------- importación

namespace {

using DisposicionRend = RendicionArchivos::Disposicion;
using LectorRend = RendicionArchivos::Lector;
using ReglaRend = RendicionArchivos::Regla;
using TablaRend = RendicionArchivos::Tabla;

/// ¿Ya está? (dentro de la transacción, bajo el candado de escritura).
bool YaImportadaRendicion(qint64 n) {
    Recordset rs = GetRsT(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE Rendicion = ? ") + Limite(1), {n});
    if (rs.RecordCount() == 0) return false;
    Dialogos::Mensaje(QStringLiteral("Rendicion ya importada"), Dialogos::Informacion);
    return true;
}

/// Las filas leídas de una tabla, en un recordset nuevo de la transacción (sin grabar todavía).
struct TablaRendicion {
    Recordset rs;
    qint64 filas = 0;
};

/// Lee las filas de la tabla hasta el final o la próxima marca; `despues` corre sobre cada fila ya
/// llenada (las claves del mapa, las fechas que toman la de la fila). Una fila de la sucursal que
/// vuelve a venir (su clave, el primer campo, repetida) es un archivo malo, salvo en los cheques (la
/// sucursal puede escribir un cheque una vez por renglón de su movimiento). La fecha de un movimiento
/// o de una fila de cuenta corriente tiene que ser una que la empresa pueda registrar.
TablaRendicion LeerTablaRendicion(const QString& tabla, LectorRend& lector, TablaRend t, DisposicionRend d, const QStringList& marcas,
                                  const QHash<QString, ReglaRend>& reglas, const QHash<QString, QVariant>& fijos, Progreso* p,
                                  const std::function<void(Recordset&, const QStringList&)>& despues = {}) {
    TablaRendicion r;
    r.rs = GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    const int c = RendicionArchivos::CuentasDe(t, d).c;
    const int columnas = r.rs.FieldCount();
    const int colFecha = (t == TablaRend::MovCaja || t == TablaRend::CtaCte) && !fijos.contains(QStringLiteral("fecha"))
                             ? r.rs.Indice(QStringLiteral("Fecha"))
                             : -1;
    QHash<QString, int> vistas;   // primer campo -> su línea
    QStringList campos;
    for (;;) {
        const auto res = lector.Leer(columnas, t, d, campos, marcas, t == TablaRend::CarteraCheques);
        if (res != LectorRend::Resultado::Fila) break;
        if (t != TablaRend::CarteraCheques) {
            const QString clave = campos.value(0).trimmed();
            const int antes = vistas.value(clave, 0);
            if (antes > 0) throw lector.Falla(QStringLiteral("la fila %1 de la sucursal ya vino en la línea %2").arg(clave).arg(antes));
            vistas.insert(clave, lector.Linea());
        }
        r.rs.AddNew();
        RendicionArchivos::LlenarFila(r.rs, lector, campos, c, reglas, fijos);
        if (colFecha >= 0) {
            const QString mal = AsientosImportados::FechaNoRegistrable(r.rs.Valor(colFecha).toDateTime().date());
            if (!mal.isEmpty()) throw lector.Falla(mal);
        }
        if (despues) despues(r.rs, campos);
        ++r.filas;
        AvanzarRendicion(p);
    }
    return r;
}

/// Los renglones de asiento leídos: su línea y el asiento de la sucursal al que pertenecen (el número
/// del archivo, aunque se graben con el de la casa central).
struct AsientosLeidosRendicion {
    QVector<AsientosImportados::Origen> origen;
    RendicionArchivos::MapaIds* mapa = nullptr;
    void Anotar(const LectorRend& l, const Recordset& rs, const QStringList& campos) {
        const int col = rs.Indice(QStringLiteral("NroAsiento"));
        origen << AsientosImportados::Origen{l.Linea(), campos.value(col).trimmed()};
        mapa->Anotar(RendicionArchivos::NumeroInicial(campos.value(0)));
    }
    /// Por la interfaz de asientos; las claves nuevas al mapa.
    void Grabar(TablaRendicion& a, const LectorRend& l) {
        const QVector<qint64> nuevos = AsientosImportados::Grabar(a.rs, origen, [&](int linea, const QString& texto) {
            return RendicionArchivos::ErrorArchivo(QStringLiteral("Archivo %1, línea %2: %3").arg(l.Nombre()).arg(linea).arg(texto));
        });
        mapa->Aparear(nuevos);
    }
};

/// El número de rendición que la sucursal escribió en la fila del movimiento (columna "Rendicion"): el
/// de la rendición que se importa. Un archivo de otra rendición (copiado con otro número) no entra.
void ExigirNumeroRendicion(const LectorRend& l, const Recordset& rs, const QStringList& campos, qint64 n) {
    const int col = rs.Indice(QStringLiteral("Rendicion"));
    if (col <= 0) return;
    const QString escrito = campos.value(col).trimmed();
    if (escrito.isEmpty() || escrito == QLatin1String("0") || RendicionArchivos::NumeroInicial(escrito) == n) return;
    throw l.Falla(QStringLiteral("el movimiento es de la rendición %1, no de la %2").arg(escrito).arg(n));
}

/// La fecha que la rendición da a sus filas: una que la empresa pueda registrar.
void ExigirFechaRendicion(qint64 n, const QDate& fecha) {
    const QString mal = AsientosImportados::FechaNoRegistrable(fecha);
    if (!mal.isEmpty()) throw RendicionArchivos::ErrorArchivo(QStringLiteral("Rendición %1: %2").arg(n).arg(mal));
}

/// "Archivo X, línea N: falta la marca M" si la próxima línea no es la marca.
void ExigirMarcaRendicion(LectorRend& l, const QString& marca) {
    if (!l.Marca(marca))
        throw RendicionArchivos::ErrorArchivo(QStringLiteral("Archivo %1, línea %2: se esperaba la marca %3").arg(l.Nombre()).arg(l.Linea() + 1).arg(marca));
}

qint64 EnteroRendicion(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

/// Las claves nuevas: MovCajaId por el mapa de movimientos y AsientoId por el de renglones de asiento
/// (sin cambio si no están).
void ReclavarRendicion(Recordset& rs, const RendicionArchivos::MapaIds& movs, const RendicionArchivos::MapaIds* atos) {
    const int cm = rs.Indice(QStringLiteral("MovCajaId"));
    const int ca = atos ? rs.Indice(QStringLiteral("AsientoId")) : -1;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (cm >= 0 && !rs.Valor(cm).isNull()) rs.Fields(cm).SetValue(movs.Nuevo(rs.Valor(cm).toLongLong()));
        if (ca >= 0 && !rs.Valor(ca).isNull()) rs.Fields(ca).SetValue(atos->Nuevo(rs.Valor(ca).toLongLong()));
    }
}

const QString DetalleRendicion = QStringLiteral("MovCajaDetalle");

/// Los lógicos de los cheques se leen con la regla de los cheques.
QHash<QString, ReglaRend> ReglasChequeRendicion() {
    QHash<QString, ReglaRend> reglas;
    Recordset molde = GetRsT(QStringLiteral("SELECT * FROM CarteraCheques WHERE 1 = 0"));
    for (int i = 0; i < molde.FieldCount(); ++i)
        if (molde.Info(i).Type == Ado::adBoolean) reglas.insert(molde.Info(i).Name.toLower(), ReglaRend::LogicoCheque);
    return reglas;
}

/// El final de una importación: el último "Cancelar", la confirmación y lo hecho.
bool TerminarImportacionRendicion(Transaccion& t, Progreso* p, clsCajas::InformeRendicion& informe, qint64 n, qint64 movimientos) {
    if (p) p->Verificar();
    t.Commit();
    informe.numero = n;
    informe.movimientos = movimientos;
    return true;
}

/// Un archivo malo: el aviso con el archivo y la línea (la transacción ya se deshizo) y false; otra
/// falla sigue su camino.
bool ArchivoMaloRendicion(const ErrorErp& e, const QString& origen, clsCajas::InformeRendicion& informe) {
    if (!RendicionArchivos::EsErrorArchivo(e)) Err::Relanzar(origen);
    informe = {};
    Dialogos::Mensaje(e.Description, Dialogos::Exclamacion);
    return false;
}

} // namespace

bool clsCajas::ImportarRendicion(qint64& lngNroRendicion, QDate& fecharendicion, Progreso* progreso) {
    try {
        informeRendicion = {};
        const qint64 n = lngNroRendicion;
        const bool fabrica = Opcion(QStringLiteral("RendicionFabrica"));
        if (fabrica) {
            const QDate hoy = Entorno::Ahora().date();
            const QDate ultima = GetRs(QStringLiteral("SELECT MAX(Fecha) FROM MovCaja")).Valor(0).toDateTime().date();
            fecharendicion = ultima.isValid() && ultima > hoy ? ultima : hoy;
        }
        const QDateTime fecha(fecharendicion, QTime(0, 0));
        Sistema().AbrirRs();
        ExigirFechaRendicion(n, fecharendicion);
        const QVariant prefijo = Sistema().Campos(QStringLiteral("CajaPrefijoAsiento"));
        const QString carpeta = RendicionArchivos::CarpetaTablas(n);
        const QString zona = RendicionArchivos::ZonaId(n);

        Transaccion t;
        if (YaImportadaRendicion(n)) return false;
        auto abrir = [&](const QString& base, bool obligatorio) {
            const QString ruta = RendicionArchivos::Ruta(carpeta, RendicionArchivos::NombreArchivo(base, n));
            LectorRend l = LectorRend::DeArchivo(ruta, obligatorio);
            if (l.Existe()) informeRendicion.archivos << ruta;
            return l;
        };
        LectorRend fMov = abrir(QStringLiteral("MovCaja"), true);
        LectorRend fAto = abrir(QStringLiteral("Asientos"), true);
        LectorRend fDet = abrir(QStringLiteral("MovCajaDetalle"), true);
        LectorRend fChe = abrir(QStringLiteral("Cheques"), true);

        // Movimientos: nueva clave, la fecha de la rendición y el asiento de la casa central.
        TextoRendicion(progreso, QStringLiteral("Movimientos de caja..."));
        RendicionArchivos::MapaIds movs, atos;
        TablaRendicion m = LeerTablaRendicion(
            QStringLiteral("MovCaja"), fMov, TablaRend::MovCaja, DisposicionRend::Tablas, {}, {},
            {{QStringLiteral("fecha"), fecha}, {QStringLiteral("asientoid"), prefijo}, {QStringLiteral("rendicion"), n}}, progreso,
            [&](Recordset& rs, const QStringList& campos) {
                ExigirNumeroRendicion(fMov, rs, campos, n);
                movs.Anotar(RendicionArchivos::NumeroInicial(campos.value(0)));
            });
        m.rs.UpdateBatch();
        movs.Aparear(m.rs, QStringLiteral("MovCajaId"));

        TextoRendicion(progreso, QStringLiteral("Asientos..."));
        AsientosLeidosRendicion leidos{{}, &atos};
        TablaRendicion a = LeerTablaRendicion(
            QStringLiteral("Asientos"), fAto, TablaRend::Asientos, DisposicionRend::Tablas, {},
            {{QStringLiteral("debe"), ReglaRend::Redondeo2}, {QStringLiteral("haber"), ReglaRend::Redondeo2}, {QStringLiteral("codigo"), ReglaRend::Recortado}},
            {{QStringLiteral("fecha"), fecha}, {QStringLiteral("nroasiento"), prefijo}}, progreso,
            [&](Recordset& rs, const QStringList& campos) { leidos.Anotar(fAto, rs, campos); });
        leidos.Grabar(a, fAto);

        TextoRendicion(progreso, QStringLiteral("Renglones..."));
        TablaRendicion d = LeerTablaRendicion(DetalleRendicion, fDet, TablaRend::MovCajaDetalle, DisposicionRend::Tablas, {}, {}, {}, progreso);
        ReclavarRendicion(d.rs, movs, &atos);
        d.rs.UpdateBatch();

        TextoRendicion(progreso, QStringLiteral("Cheques..."));
        QHash<QString, QVariant> fijosCheque = {{QStringLiteral("fecha"), fecha}};
        if (!zona.isEmpty()) fijosCheque.insert(QStringLiteral("zonaid"), zona.toLongLong());
        const QHash<QString, ReglaRend> reglasCheque = ReglasChequeRendicion();
        TablaRendicion ch = LeerTablaRendicion(QStringLiteral("CarteraCheques"), fChe, TablaRend::CarteraCheques, DisposicionRend::Tablas, {},
                                               reglasCheque, fijosCheque, progreso);
        ReclavarRendicion(ch.rs, movs, nullptr);
        ch.rs.UpdateBatch();

        if (!fabrica) {
            LectorRend fCta = abrir(QStringLiteral("CtaCte"), true);
            if (!fCta.Vacio()) {
                TextoRendicion(progreso, QStringLiteral("Cuenta corriente..."));
                TablaRendicion cc = LeerTablaRendicion(QStringLiteral("CtaCte"), fCta, TablaRend::CtaCte, DisposicionRend::Tablas, {},
                                                       {{QStringLiteral("importe"), ReglaRend::Redondeo2}},
                                                       {{QStringLiteral("fecha"), fecha}, {QStringLiteral("nroasiento"), prefijo}}, progreso);
                cc.rs.UpdateBatch();
                LectorRend fIva = abrir(QStringLiteral("IVA"), false);
                if (!fIva.Vacio()) {
                    TextoRendicion(progreso, QStringLiteral("IVA..."));
                    TablaRendicion iva = LeerTablaRendicion(QStringLiteral("IVA"), fIva, TablaRend::IVA, DisposicionRend::Tablas, {}, {},
                                                            {{QStringLiteral("nroasiento"), prefijo}, {QStringLiteral("fcarga"), fecha}},
                                                            progreso);
                    iva.rs.UpdateBatch();
                }
            }
        } else {
            // La cuenta corriente se arma con los movimientos importados de una parte con debe.
            for (m.rs.MoveFirst(); !m.rs.Eof(); m.rs.MoveNext()) {
                const qint64 cliente = EnteroRendicion(m.rs.Valor(QStringLiteral("ClienteId")));
                const Importe debe = Importe::Desde(m.rs.Valor(QStringLiteral("Debe")));
                if (cliente == 0 || debe.EsCero()) continue;
                const qint64 tipo = EnteroRendicion(m.rs.Valor(QStringLiteral("TipoComprobanteId")));
                Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, NroAsiento, Fecha, TipoComprobanteId, Importe, DH, Prefijo, Nro, Saldo) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {cliente, m.rs.Valor(QStringLiteral("AsientoId")), m.rs.Valor(QStringLiteral("Fecha")), tipo,
                          QVariant::fromValue(debe), tipo == 1 ? 1 : 0, m.rs.Valor(QStringLiteral("Prefijo")),
                          m.rs.Valor(QStringLiteral("Nro")), QVariant::fromValue(debe)});
            }
        }
        return TerminarImportacionRendicion(t, progreso, informeRendicion, n, m.filas);
    } catch (const ErrorErp& e) {
        return ArchivoMaloRendicion(e, QStringLiteral("clsCajas.ImportarRendicion"), informeRendicion);
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.ImportarRendicion"))
}

bool clsCajas::ImportarRendicionCentro(qint64& lngNroRendicion, QDate& fecharendicion, Progreso* progreso) {
    try {
        informeRendicion = {};
        const qint64 n = lngNroRendicion;
        fecharendicion = Entorno::Ahora().date();
        const QDateTime fecha(fecharendicion, QTime(0, 0));
        const QString ruta = RendicionArchivos::Ruta(RendicionArchivos::CarpetaSecciones(n), RendicionArchivos::NombreArchivo(QStringLiteral("Rendicion"), n));

        Transaccion t;
        if (YaImportadaRendicion(n)) return false;
        LectorRend f = LectorRend::DeArchivo(ruta);
        informeRendicion.archivos << ruta;
        if (!f.Marca(RendicionArchivos::MarcaMovCaja))
            throw RendicionArchivos::ErrorArchivo(QStringLiteral("Archivo %1, línea 1: no empieza con la marca %2").arg(f.Nombre(), RendicionArchivos::MarcaMovCaja));
        const QStringList marcas = RendicionArchivos::Marcas();
        const DisposicionRend S = DisposicionRend::Secciones;

        TextoRendicion(progreso, QStringLiteral("Movimientos de caja..."));
        RendicionArchivos::MapaIds movs, atos;
        TablaRendicion m = LeerTablaRendicion(
            QStringLiteral("MovCaja"), f, TablaRend::MovCaja, S, marcas,
            {{QStringLiteral("clienteid"), ReglaRend::NumeroInicial}, {QStringLiteral("cuentacontableid"), ReglaRend::NumeroInicial},
             {QStringLiteral("aplicacionpagoid"), ReglaRend::NumeroInicial}, {QStringLiteral("nroformulario"), ReglaRend::NumeroInicial}},
            {{QStringLiteral("fecharendicion"), fecha}, {QStringLiteral("frendicion"), fecha}, {QStringLiteral("rendicion"), n}}, progreso,
            [&](Recordset& rs, const QStringList& campos) {
                ExigirNumeroRendicion(f, rs, campos, n);
                movs.Anotar(RendicionArchivos::NumeroInicial(campos.value(0)));
            });
        if (m.filas > 0) {
            m.rs.UpdateBatch();
            movs.Aparear(m.rs, QStringLiteral("MovCajaId"));
        }

        ExigirMarcaRendicion(f, RendicionArchivos::MarcaAsientos);
        TextoRendicion(progreso, QStringLiteral("Asientos..."));
        AsientosLeidosRendicion leidos{{}, &atos};
        TablaRendicion a = LeerTablaRendicion(
            QStringLiteral("Asientos"), f, TablaRend::Asientos, S, marcas,
            {{QStringLiteral("debe"), ReglaRend::Redondeo2}, {QStringLiteral("haber"), ReglaRend::Redondeo2}}, {}, progreso,
            [&](Recordset& rs, const QStringList& campos) { leidos.Anotar(f, rs, campos); });
        if (a.filas > 0) leidos.Grabar(a, f);

        ExigirMarcaRendicion(f, RendicionArchivos::MarcaDetalle);
        TextoRendicion(progreso, QStringLiteral("Renglones..."));
        TablaRendicion d = LeerTablaRendicion(DetalleRendicion, f, TablaRend::MovCajaDetalle, S, marcas, {}, {}, progreso);
        ReclavarRendicion(d.rs, movs, &atos);
        d.rs.UpdateBatch();

        ExigirMarcaRendicion(f, RendicionArchivos::MarcaCheques);
        TextoRendicion(progreso, QStringLiteral("Cheques..."));
        const QHash<QString, ReglaRend> reglasCheque = ReglasChequeRendicion();
        TablaRendicion ch = LeerTablaRendicion(QStringLiteral("CarteraCheques"), f, TablaRend::CarteraCheques, S, marcas, reglasCheque,
                                               {{QStringLiteral("fecha"), fecha}, {QStringLiteral("carterachequeestadoid"), 9}}, progreso);
        ReclavarRendicion(ch.rs, movs, nullptr);
        ch.rs.UpdateBatch();

        // Una línea de un solo campo cierra los cheques: hasta la marca siguiente solo puede haber
        // líneas así (una fila de varios campos después del cierre no se pierde en silencio).
        while (!f.Marca(RendicionArchivos::MarcaIva)) {
            if (f.AlFinal() || f.Proxima().contains(QLatin1Char('\t')) || marcas.contains(f.Proxima()))
                throw RendicionArchivos::ErrorArchivo(QStringLiteral("Archivo %1, línea %2: se esperaba la marca %3").arg(f.Nombre()).arg(f.Linea() + 1).arg(RendicionArchivos::MarcaIva));
            f.Saltar();
        }
        TextoRendicion(progreso, QStringLiteral("IVA..."));
        TablaRendicion iva = LeerTablaRendicion(QStringLiteral("IVA"), f, TablaRend::IVA, S, marcas, {}, {}, progreso);
        iva.rs.UpdateBatch();

        // Cuenta corriente: un vencimiento, una caducidad o un pago en "0" toman la fecha de la fila.
        auto fechasDeLaFila = [](Recordset& rs, const QStringList&) {
            const QVariant f0 = rs.Valor(QStringLiteral("Fecha"));
            for (const char* col : {"Fvto", "CaducaFinanciado", "FPago"}) {
                const int i = rs.Indice(QLatin1String(col));
                if (i >= 0 && rs.Valor(i).isNull()) rs.Fields(i).SetValue(f0);
            }
        };
        const QHash<QString, ReglaRend> reglasCta = {{QStringLiteral("importe"), ReglaRend::Redondeo2}};
        ExigirMarcaRendicion(f, RendicionArchivos::MarcaCtaCte);
        TextoRendicion(progreso, QStringLiteral("Cuenta corriente..."));
        TablaRendicion cc = LeerTablaRendicion(QStringLiteral("CtaCte"), f, TablaRend::CtaCte, S, marcas, reglasCta, {}, progreso, fechasDeLaFila);
        cc.rs.UpdateBatch();

        ExigirMarcaRendicion(f, RendicionArchivos::MarcaCancela);
        TextoRendicion(progreso, QStringLiteral("Cancelaciones..."));
        TablaRendicion can = LeerTablaRendicion(QStringLiteral("CtaCte"), f, TablaRend::CtaCteCancela, S, marcas, reglasCta, {}, progreso,
                                                fechasDeLaFila);
        if (!f.AlFinal())
            throw RendicionArchivos::ErrorArchivo(QStringLiteral("Archivo %1, línea %2: marca fuera de lugar (%3)").arg(f.Nombre()).arg(f.Linea() + 1).arg(f.Proxima()));
        for (can.rs.MoveFirst(); !can.rs.Eof(); can.rs.MoveNext()) {
            const qint64 movimiento = EnteroRendicion(can.rs.Valor(QStringLiteral("MovCajaId")));
            const Valores clave = {can.rs.Valor(QStringLiteral("NroAsiento")), can.rs.Valor(QStringLiteral("ClienteId")),
                                   QVariant::fromValue(Importe::Desde(can.rs.Valor(QStringLiteral("Importe"))).Centavos())};
            // Una sola fila sin cancelar de ese asiento, parte e importe: la de menor id.
            Recordset fila = GetRsT(QStringLiteral("SELECT CtaCteId FROM CtaCte WHERE NroAsiento = ? AND ClienteId = ? AND Importe = ? "
                                                   "AND COALESCE(Cancelado, 0) = 0 ORDER BY CtaCteId ") + Limite(1),
                                    clave);
            if (fila.RecordCount() == 0) {
                Dialogos::Mensaje(QStringLiteral("No encontro"), Dialogos::Informacion);
                continue;
            }
            const QVariant pago = can.rs.Valor(QStringLiteral("FPago"));
            if (movimiento != 0 && movs.Tiene(movimiento))
                Ejecutar(QStringLiteral("UPDATE CtaCte SET Cancelado = 1, MovCajaId = ?, FPago = ? WHERE CtaCteId = ?"),
                         {movs.Nuevo(movimiento), pago, fila.Valor(0)});
            else
                Ejecutar(QStringLiteral("UPDATE CtaCte SET Cancelado = 1, FPago = ? WHERE CtaCteId = ?"), {pago, fila.Valor(0)});
        }

        // Los renglones en cuentas de servicios toman la parte de su renglón de asiento, en todos los
        // asientos importados.
        if (!movs.Vacio()) {
            QVector<qint64> asientos;
            QSet<qint64> vistos;
            for (m.rs.MoveFirst(); !m.rs.Eof(); m.rs.MoveNext()) {
                const qint64 nro = EnteroRendicion(m.rs.Valor(QStringLiteral("AsientoId")));
                if (!vistos.contains(nro)) {
                    vistos.insert(nro);
                    asientos << nro;
                }
            }
            EjecutarPorTramosRendicion(
                QStringLiteral("UPDATE MovCajaDetalle SET ClienteId = (SELECT a.ClienteId FROM Asientos a WHERE a.AsientoId = MovCajaDetalle.AsientoId) "
                               "WHERE CuentaContableId IN (SELECT CuentaContableId FROM SV_Servicios) "
                               "AND AsientoId IN (SELECT AsientoId FROM Asientos WHERE NroAsiento IN (%1))"),
                asientos, {});
        }
        return TerminarImportacionRendicion(t, progreso, informeRendicion, n, m.filas);
    } catch (const ErrorErp& e) {
        return ArchivoMaloRendicion(e, QStringLiteral("clsCajas.ImportarRendicionCentro"), informeRendicion);
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.ImportarRendicionCentro"))
}
