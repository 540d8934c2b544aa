/*
 * Settles vouchers whose electronic authorisation was left halfway, keeps sends from overlapping
 * at a point of sale, and maps voucher codes and buyer documents. Origins registered by name
 * supply the pending requests; RecuperarTodo asks the service about them and has the origin save,
 * renumber or clear each one. Recuperar makes one such pass, EsperarLibre repeats it until nothing
 * is in progress, and AnotarEnvio checks again and records the new send in one transaction. The
 * origin list and the set of abandoned requests are shared by the whole process under one mutex.
 */
#include "invoicing/basAutorizacionElectronica.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/base/basWeb.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <atomic>

namespace basAutorizacionElectronica {
namespace {

struct FilaCodigoAfip {
    const char* tipo;
    bool mipyme;
    int a, b, c;
};
// Searched by type and regime; a, b and c hold the code for each letter. The functions below that
// classify codes repeat these numbers, so a new row has to be reflected in them too.
const FilaCodigoAfip TablaCodigosAfip[] = {
    {"FC", false, 1, 6, 11},     {"ND", false, 2, 7, 12},     {"NC", false, 3, 8, 13},
    {"FC", true, 201, 206, 211}, {"ND", true, 202, 207, 212}, {"NC", true, 203, 208, 213},
};

// Guards both the origin list and the abandoned set. It is not recursive, so code that holds it
// must not call another function that takes it. Being a local static, it is built on first use,
// even if that happens while other globals are still being initialised.
QMutex& CerrojoAutorizacion() {
    static QMutex m;
    return m;
}
std::vector<std::shared_ptr<Origen>>& OrigenesAutorizacion() {
    static std::vector<std::shared_ptr<Origen>> v;
    return v;
}
// Kept in memory only: after a restart, a request marked here goes back to waiting out its time in
// SePuedeConsultar.
QSet<QString>& AbandonadosAutorizacion() {
    static QSet<QString> s;
    return s;
}
// Joins origin and trimmed key values, so padded and unpadded text match: origin "X" with "FC ", 7
// and 15 gives "X|FC|7|15".
QString ClaveAbandonado(const QString& origen, const QVariantList& clave) {
    QStringList partes{origen};
    for (const QVariant& v : clave) partes << v.toString().trimmed();
    return partes.join(QLatin1Char('|'));
}
// Atomic so that SetEsperas can change them while EsperarLibre is looping in another thread.
std::atomic<int> g_limiteEsperaMs{90000};
std::atomic<int> g_pausaEsperaMs{1000};

QString SoloDigitosAfip(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

// The two results are kept apart because EsperarLibre waits for the first to reach zero but gives
// up at once on the second.
struct Recuperacion {
    int enCurso = 0;          // "E" de otro equipo
    QStringList sinRespuesta; // no se pudo saber
};

Recuperacion RecuperarTodo(int puntoVenta, int codigo, FacturaElectronica::Componente* componente) {
    Recuperacion r;
    std::unique_ptr<FacturaElectronica::Componente> propio;
    bool iniciado = componente != nullptr;
    QString errorInicio;
    // The service is reached only when a request really needs it. A component passed by the caller
    // is used as it is; otherwise propio owns the new one until the pass ends.
    auto asegurarComponente = [&]() -> FacturaElectronica::Componente* {
        if (componente) return componente;
        // A failed start is remembered, so the remaining requests report the same error instead of
        // each trying to log in again.
        if (!errorInicio.isEmpty()) return nullptr;
        propio = FacturaElectronica::Crear();
        if (!propio) {
            errorInicio = QStringLiteral("El servicio de autorización electrónica no está configurado");
            return nullptr;
        }
        bool homologacion = true;
        const QString cuit = CuitAfip(&homologacion);
        if (!propio->Iniciar(cuit, homologacion, false, false)) {
            errorInicio = propio->UltimoError().isEmpty() ? QStringLiteral("No se pudo ingresar al servicio de la AFIP")
                                                          : propio->UltimoError();
            return nullptr;
        }
        componente = propio.get();
        iniciado = true;
        return componente;
    };
    std::vector<std::shared_ptr<Origen>> origenes;
    {
        // The list is copied and the lock released before the slow work. The copied shared
        // pointers keep an origin alive even if RegistrarOrigen replaces it meanwhile, and the
        // lock is free for SePuedeConsultar.
        QMutexLocker l(&CerrojoAutorizacion());
        origenes = OrigenesAutorizacion();
    }
    for (const std::shared_ptr<Origen>& o : origenes) {
        QVector<Pedido> pedidos;
        try {
            pedidos = o->Pendientes(puntoVenta, codigo);
        } catch (const ErrorErp& e) {
            // An origin that cannot list its requests counts as unanswered, and the other origins
            // are still processed.
            basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | basAutorizacionElectronica.Recuperar"), 0);
            r.sinRespuesta << e.Description;
            continue;
        }
        // Taken by copy and declared outside the try, because the state is changed below and the
        // catch reads it.
        for (Pedido p : pedidos) {
            try {
                // Already granted: only the renumbering is missing, so neither the service nor the
                // waiting time matters.
                if (p.estado == QLatin1Char('C')) {
                    o->Renumerar(p);
                    continue;
                }
                if (!SePuedeConsultar(p)) {
                    ++r.enCurso;
                    continue;
                }
                FacturaElectronica::Componente* c = asegurarComponente();
                if (!c) {
                    r.sinRespuesta << errorInicio;
                    continue;
                }
                c->NombreComprobante(p.nombre);
                const FacturaElectronica::Consulta q = c->ConsultarComprobante(p.codigo, p.puntoVenta, p.numero);
                // Without a clear answer the request is left untouched, since clearing it could
                // lose an authorisation that was in fact granted.
                if (q.estado == FacturaElectronica::Consulta::Desconocido) {
                    r.sinRespuesta << (q.error.isEmpty() ? c->UltimoError() : q.error);
                    continue;
                }
                bool otro = false;
                if (q.estado == FacturaElectronica::Consulta::Encontrado) {
                    const Enviado e = o->DatosEnviados(p);
                    // The number may have gone to another voucher, so document, date and total
                    // must all agree. Document numbers are compared as integers, so leading zeros
                    // do not matter and an empty one equals "0"; totals are compared in cents.
                    const bool mismo = q.tipoDocumento == e.tipoDocumento &&
                                       SoloDigitosAfip(q.numeroDocumento).toLongLong() == SoloDigitosAfip(e.numeroDocumento).toLongLong() &&
                                       q.fecha == e.fecha && Importe::DesdeTexto(q.total).Centavos() == e.total.Centavos();
                    if (mismo) {
                        o->GuardarConcedida(p, q.cae, q.vencimiento, q.observaciones);
                        // Changed before Renumerar so that, if it throws, the catch knows the
                        // authorisation is already saved and says so in its message.
                        p.estado = QLatin1Char('C');
                        o->Renumerar(p);
                    } else {
                        otro = true;
                    }
                } else {
                    QString ultimo;
                    if (!c->UltimoAutorizado(p.codigo, p.puntoVenta, ultimo)) {
                        r.sinRespuesta << c->UltimoError();
                        continue;
                    }
                    // Sin ese número en el fisco y el último más abajo: el pedido no llegó.
                    otro = ultimo.trimmed().toLongLong() >= p.numero;
                    if (!otro) o->Limpiar(p);
                }
                if (otro) {
                    o->Limpiar(p);
                    Dialogos::Mensaje(QStringLiteral("El número %1 del punto de venta %2 fue autorizado a otro comprobante")
                                          .arg(p.numero)
                                          .arg(p.puntoVenta),
                                      Dialogos::Exclamacion);
                }
                // Reached only once the request is settled. The earlier exits for missing answers
                // keep the mark, so the next pass can ask again without waiting.
                QMutexLocker l(&CerrojoAutorizacion());
                AbandonadosAutorizacion().remove(ClaveAbandonado(p.origen, p.clave));
            } catch (const ErrorErp& e) {
                const QString aviso =
                    p.estado == QLatin1Char('C')
                        ? QStringLiteral("%1 fue autorizado con el número %2 del punto de venta %3, pero no se pudo terminar de grabar: "
                                         "%4. Se completará al ingresar al sistema o en la próxima autorización.")
                              .arg(p.nombre)
                              .arg(p.numero)
                              .arg(p.puntoVenta)
                              .arg(e.Description)
                        : e.Description;
                basError::GrabarErrores(aviso, e.Number, e.Source + QStringLiteral(" | basAutorizacionElectronica.Recuperar"), 0);
                Dialogos::Mensaje(aviso, Dialogos::Critico);
                // Counted as unanswered even when the authorisation was granted, so EsperarLibre
                // refuses to go on while the saving is incomplete.
                r.sinRespuesta << e.Description;
            }
        }
    }
    (void)iniciado;
    return r;
}

} // namespace

// Letters other than A and C, an empty one included, take the B column; an unknown type gives 0.
// For example "nc " with letter C and mipyme gives 213.
int CodigoAfip(const QString& tipo, const QString& letra, bool mipyme) {
    const QString t = tipo.trimmed().toUpper();
    const QString l = letra.trimmed().toUpper();
    for (const FilaCodigoAfip& f : TablaCodigosAfip)
        if (t == QLatin1String(f.tipo) && f.mipyme == mipyme) return l == QLatin1String("A") ? f.a : l == QLatin1String("C") ? f.c : f.b;
    return 0;
}

QString Descripcion(int codigo) {
    static const QMap<int, QString> d{
        {1, QStringLiteral("Fact. Elect. A")},
        {6, QStringLiteral("Fact. Elect. B")},
        {11, QStringLiteral("Fact. Elect. C")},
        {2, QStringLiteral("Nota. Deb. Elect. A")},
        {7, QStringLiteral("Nota. Deb. Elect. B")},
        {12, QStringLiteral("Nota. Deb. Elect. C")},
        {3, QStringLiteral("Nota. Cred. Elect. A")},
        {8, QStringLiteral("Nota. Cred. Elect. B")},
        {13, QStringLiteral("Nota. Cred. Elect. C")},
        {201, QStringLiteral("Fact. de Credito Elect A")},
        {206, QStringLiteral("Fact. de Credito Elect B")},
        {211, QStringLiteral("Fact. de Credito Elect C")},
        {202, QStringLiteral("Nota. Deb. Elect. MiPyME (FCE) A")},
        {207, QStringLiteral("Nota. Deb. Elect. MiPyME (FCE) B")},
        {212, QStringLiteral("Nota. Deb. Elect. MiPyME (FCE) C")},
        {203, QStringLiteral("Nota. Cred. Elect. MiPyME (FCE) A")},
        {208, QStringLiteral("Nota. Cred. Elect. MiPyME (FCE) B")},
        {213, QStringLiteral("Nota. Cred. Elect. MiPyME (FCE) C")},
        {60, QStringLiteral("Liq. Producto A")},
        {61, QStringLiteral("Liq. Producto B")},
    };
    return d.value(codigo);
}

bool EsFacturaCredito(int codigo) { return codigo == 201 || codigo == 206 || codigo == 211; }
bool EsNotaMiPyme(int codigo) {
    return codigo == 202 || codigo == 203 || codigo == 207 || codigo == 208 || codigo == 212 || codigo == 213;
}
bool EsNota(int codigo) {
    return codigo == 2 || codigo == 3 || codigo == 7 || codigo == 8 || codigo == 12 || codigo == 13 || EsNotaMiPyme(codigo);
}

// MiPyME codes get their own types and the rest keep the given one: 208 gives "CC", while 8 with
// "nc " gives "NC".
QString TipoAutorizado(int codigo, const QString& tipo) {
    if (EsFacturaCredito(codigo)) return QStringLiteral("CR");
    if (codigo == 202 || codigo == 207 || codigo == 212) return QStringLiteral("CD");
    if (codigo == 203 || codigo == 208 || codigo == 213) return QStringLiteral("CC");
    return tipo.trimmed().toUpper();
}

// For a debit or credit note, gives the invoice code of the same letter and regime: 3 gives 1 and
// 208 gives 206. Zero means the code is not one of those notes.
int TipoAsociado(int codigo) {
    switch (codigo) {
    case 2: case 3: return 1;
    case 7: case 8: return 6;
    case 12: case 13: return 11;
    case 202: case 203: return 201;
    case 207: case 208: return 206;
    case 212: case 213: return 211;
    default: return 0;
    }
}

// Meant for note codes: whatever is not listed ends in "C", even invoice code 1, so check first
// that TipoAsociado is not 0.
QString LetraAsociado(int codigo) {
    if (codigo == 2 || codigo == 3 || codigo == 202 || codigo == 203) return QStringLiteral("A");
    if (codigo == 7 || codigo == 8 || codigo == 207 || codigo == 208) return QStringLiteral("B");
    return QStringLiteral("C");
}

// Chooses which number identifies the buyer. Types 80 and 86 use the CUIT and the others nroDoc.
// Missing data is an error for responsable 1, 4 or 6 in the cases that set d.error; otherwise the
// default Documento is returned.
Documento DocumentoComprador(int tipoDocumento, int responsable, const QString& cuit, const QString& nroDoc) {
    Documento d;
    const bool identificado = responsable == 1 || responsable == 4 || responsable == 6;
    const QString cuitLimpio = SoloDigitosAfip(cuit);
    // Only hyphens are removed here, so a document number containing letters is kept, unlike the
    // CUIT, which is reduced to digits.
    const QString docLimpio = nroDoc.trimmed().remove(QLatin1Char('-'));
    const bool sinCuit = cuitLimpio.isEmpty() || cuitLimpio.toLongLong() == 0;
    const bool sinDoc = docLimpio.isEmpty() || docLimpio == QLatin1String("0");
    const QString faltaCuit = QStringLiteral("Para poder realizar la factura electrónica debe cargar el Nro de Cuit al Cliente");
    if (tipoDocumento == 0) {
        if (identificado)
            d.error = QStringLiteral("Para poder realizar la factura electrónica debe seleccionar un Tipo de Documento al Cliente");
        return d;
    }
    if (sinCuit && sinDoc) {
        if (identificado) d.error = faltaCuit;
        return d;
    }
    if (tipoDocumento == 80 || tipoDocumento == 86) {
        if (sinCuit) {
            if (identificado) d.error = faltaCuit;
            // Un CUIT o CUIL vacío de quien no está obligado a identificarse va como consumidor
            // final sin identificar (el "0" del código de documento no es un documento).
            return d;
        }
        d.tipo = tipoDocumento;
        d.numero = cuitLimpio;
        return d;
    }
    if (sinDoc) return d;
    d.tipo = tipoDocumento;
    d.numero = docLimpio;
    return d;
}

// Call it right after the failure, before another call can change UltimoError. The log joins
// phrase and reason with a space, the returned text with a line break.
QString FallaServicio(const QString& frase, const FacturaElectronica::Componente& componente, const QString& origen) {
    const QString motivo = componente.UltimoError().trimmed();
    basError::GrabarErrores(motivo.isEmpty() ? frase : frase + QStringLiteral(" ") + motivo, 0, origen, 0);
    return motivo.isEmpty() ? frase : frase + QLatin1Char('\n') + motivo;
}

// The option with the test CUIT is read only outside production, where it replaces the system's
// own if not blank. The result is empty when neither source has digits.
QString CuitAfip(bool* homologacion) {
    const bool h = !FrmUtilerias::AfipProduccion();
    if (homologacion) *homologacion = h;
    QString cuit = HaySistema() ? Sistema().cuit : QString();
    if (h) {
        const QString prueba = basGeneral::OpcionInstalacion(QStringLiteral("AfipCuitHomologacion")).trimmed();
        if (!prueba.isEmpty()) cuit = prueba;
    }
    return SoloDigitosAfip(cuit);
}

// Null or blank values give a null QChar, which matches no state letter; " e " gives 'E'.
QChar EstadoDe(const QVariant& valor) {
    const QString e = valor.toString().trimmed().toUpper();
    return e.isEmpty() ? QChar() : e.at(0);
}

// An origin with the same name is replaced in its place, so registering twice does not process its
// requests twice.
void RegistrarOrigen(std::shared_ptr<Origen> o) {
    QMutexLocker l(&CerrojoAutorizacion());
    for (auto& existente : OrigenesAutorizacion())
        if (existente->Nombre() == o->Nombre()) {
            existente = std::move(o);
            return;
        }
    OrigenesAutorizacion().push_back(std::move(o));
}

// The pointer does not own the origin: registering another under the same name may destroy it, so
// it should not be stored.
Origen* BuscarOrigen(const QString& nombre) {
    QMutexLocker l(&CerrojoAutorizacion());
    for (auto& o : OrigenesAutorizacion())
        if (o->Nombre() == nombre) return o.get();
    return nullptr;
}

void MarcarAbandonado(const QString& origen, const QVariantList& clave) {
    QMutexLocker l(&CerrojoAutorizacion());
    AbandonadosAutorizacion().insert(ClaveAbandonado(origen, clave));
}
void MarcarAbandonado(const Pedido& p) { MarcarAbandonado(p.origen, p.clave); }

// An abandoned request can be queried at once, and so can one without a valid time. Otherwise its
// age must reach MinutosEnCurso, because a younger one may still be awaiting its answer on another
// machine.
bool SePuedeConsultar(const Pedido& p) {
    {
        QMutexLocker l(&CerrojoAutorizacion());
        if (AbandonadosAutorizacion().contains(ClaveAbandonado(p.origen, p.clave))) return true;
    }
    return !p.hora.isValid() || p.hora.secsTo(Entorno::Ahora()) >= MinutosEnCurso * 60;
}

// Zero means nothing was left unresolved. The figure is not an exact count of vouchers, since an
// origin that fails to list its requests adds one.
int Recuperar(int puntoVenta, int codigo, FacturaElectronica::Componente* componente) {
    const Recuperacion r = RecuperarTodo(puntoVenta, codigo, componente);
    return r.enCurso + int(r.sinRespuesta.size());
}

void SetEsperas(int limiteMs, int pausaMs) {
    g_limiteEsperaMs = limiteMs > 0 ? limiteMs : 90000;
    g_pausaEsperaMs = pausaMs > 0 ? pausaMs : 1000;
}

// Makes at least one pass before looking at the clock, so stale requests get settled even with a
// short limit. The limit is tested between passes, so the total wait can exceed it by a pause and
// a pass. error is set only when the result is false.
bool EsperarLibre(int puntoVenta, int codigo, FacturaElectronica::Componente* componente, QString& error) {
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        const Recuperacion r = RecuperarTodo(puntoVenta, codigo, componente);
        if (!r.sinRespuesta.isEmpty()) {
            error = QStringLiteral("No se pudo verificar una autorización anterior del punto de venta %1: %2")
                        .arg(puntoVenta)
                        .arg(r.sinRespuesta.first());
            return false;
        }
        if (r.enCurso == 0) return true;
        if (reloj.elapsed() >= g_limiteEsperaMs) {
            error = QStringLiteral("Hay una autorización en curso en el punto de venta %1 desde otro equipo. Intente nuevamente en unos "
                                   "minutos.")
                        .arg(puntoVenta);
            return false;
        }
        const int pausa = g_pausaEsperaMs;
        basWeb::SinCongelar([pausa] { QThread::msleep(static_cast<unsigned long>(pausa)); });
    }
}

// Looks for requests in state 'E' and records the new one inside the same transaction. Even an old
// or abandoned 'E' blocks it, so EsperarLibre should have settled those first; state 'C' does not
// block.
bool AnotarEnvio(int puntoVenta, int codigo, const std::function<bool()>& anotar) {
    std::vector<std::shared_ptr<Origen>> origenes;
    {
        QMutexLocker l(&CerrojoAutorizacion());
        origenes = OrigenesAutorizacion();
    }
    basConexiones::Transaccion t;
    for (const std::shared_ptr<Origen>& o : origenes)
        for (const Pedido& p : o->Pendientes(puntoVenta, codigo))
            if (p.estado == QLatin1Char('E')) {
                t.Rollback();
                return false;
            }
    // When anotar declines, whatever it wrote is rolled back. The caller gets the same false as
    // for a busy point of sale and cannot tell the two apart.
    if (!anotar()) {
        t.Rollback();
        return false;
    }
    t.Commit();
    return true;
}

} // namespace basAutorizacionElectronica
