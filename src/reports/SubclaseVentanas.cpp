/*
 * Lets an owner see, and if it wants answer, the events of Qt windows it does not own, and hands
 * out its methods as callable routines. ssc_Subclass must come first: it installs an Enganche on
 * the window and files it in tabla_ by the window's address; ssc_AddMsg then says which event
 * types reach the handler, since both lists start empty. From there control runs through
 * Enganche::eventFilter, which calls the handler before or after the window. A released hook
 * leaves the table at once, but its object stays while an event is using it. Callbacks live apart
 * in retro_, by ordinal.
 */
#include "SubclaseVentanas.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

// An owner that does not override these offers nothing: the empty function is what ssc_Subclass
// and scb_SetCallbackAddr take as a missing method and report.
SubclaseVentanas::Manejador SubclaseVentanas::Propietario::MetodoManejador(int) { return {}; }
SubclaseVentanas::Retrollamada SubclaseVentanas::Propietario::MetodoRetrollamada(int, int) { return {}; }

namespace {

QString ClaveEnganche(const QWidget* w) { return QStringLiteral("h") + QString::number(quintptr(w)); }

/// Agrega un tipo de evento a una lista; falso si la lista está llena.
bool AgregarAListaEnganche(SubclaseVentanas::Enganche::Lista& l, int tipo) {
    if (tipo == SubclaseVentanas::ALL_MESSAGES) {
        l.cuenta = SubclaseVentanas::ALL_MESSAGES;
        return true;
    }
    if (l.cuenta == SubclaseVentanas::ALL_MESSAGES) return true;   // ya los toma todos
    for (int i = 0; i < l.cuenta; ++i)
        if (l.mensajes[size_t(i)] == tipo) return true;
    // Slots zeroed by QuitarDeListaEnganche are reused before the list grows: with {5, 0, 8} and
    // cuenta 3, adding 12 gives {5, 12, 8} and cuenta stays 3. The search for a duplicate has to
    // cover the whole list first, or 8 could be stored twice.
    for (int i = 0; i < l.cuenta; ++i)
        if (l.mensajes[size_t(i)] == 0) {
            l.mensajes[size_t(i)] = tipo;
            return true;
        }
    if (l.cuenta >= SubclaseVentanas::MSG_ENTRIES) return false;
    l.mensajes[size_t(l.cuenta++)] = tipo;
    return true;
}

/// Quita un tipo de evento de una lista; falso si no estaba.
bool QuitarDeListaEnganche(SubclaseVentanas::Enganche::Lista& l, int tipo) {
    if (tipo == SubclaseVentanas::ALL_MESSAGES) {
        l = {};
        return true;
    }
    // With cuenta at -1 this loop does not run, so a single type cannot be taken out of a list
    // that takes them all; such a list is emptied with ALL_MESSAGES.
    for (int i = 0; i < l.cuenta; ++i)
        if (l.mensajes[size_t(i)] == tipo) {
            // The slot is cleared in place, without lowering cuenta, so the types after it stay
            // within the range that Contiene walks.
            l.mensajes[size_t(i)] = 0;
            return true;
        }
    return false;
}

} // namespace

// ---------------------------------------------------------------- el enganche de una ventana

bool SubclaseVentanas::Enganche::Lista::Contiene(int tipo) const {
    if (cuenta == ALL_MESSAGES) return true;
    // 0 marks a free slot, so without this check a list with a gap would claim to hold type 0.
    if (tipo == 0) return false;
    for (int i = 0; i < cuenta; ++i)
        if (mensajes[size_t(i)] == tipo) return true;
    return false;
}

// The key is worked out here and kept, because Quitar may need it when the QPointer is already
// null.
SubclaseVentanas::Enganche::Enganche(SubclaseVentanas* s, QWidget* v, Manejador m, qintptr u)
    : ventana(v), clave(ClaveEnganche(v)), manejador(std::move(m)), usuario(u), servicio(s) {}

bool SubclaseVentanas::Enganche::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != ventana.data()) return false;
    // El evento que este enganche le está entregando a la ventana para la llamada de después.
    if (std::find(reenviando_.begin(), reenviando_.end(), evento) != reenviando_.end()) return false;

    // Counts this event as in progress, so that a Liberar called from the handler or from a nested
    // event leaves the object alive for the code below.
    ++anidamiento;
    const int tipo = int(evento->type());
    bool atendido = false;
    bool retorno = false;
    bool filtrado = false;
    if (!liberado && antes.Contiene(tipo) && manejador)
        manejador(true, atendido, retorno, ventana.data(), evento, usuario);
    if (tipo == QEvent::Destroy) {
        // La ventana se está destruyendo: el enganche se termina y el evento sigue siempre.
        liberado = true;
    } else if (atendido) {
        evento->setAccepted(retorno);
        filtrado = true;
    } else if (!liberado && despues.Contiene(tipo) && ventana) {
        // Sending the event again runs this same filter, which lets it pass because the pointer is
        // in reenviando_; without that entry it would recurse without end. It is a list because
        // the window may cause further events of its own while it handles this one.
        reenviando_.push_back(evento);
        retorno = QCoreApplication::sendEvent(ventana.data(), evento);
        reenviando_.erase(std::find(reenviando_.begin(), reenviando_.end(), evento));
        // The window may have been destroyed or the hook released during sendEvent, so both are
        // checked again. The handler gets the window's result in retorno, but what it writes there
        // or in atendido is not used afterwards.
        if (!liberado && ventana && manejador)
            manejador(false, atendido, retorno, ventana.data(), evento, usuario);
        filtrado = true;   // la ventana ya lo procesó
    }
    --anidamiento;
    // Only the outermost event removes the hook: released at depth 2, the inner call leaves
    // anidamiento at 1 and the outer one takes it to 0.
    if (liberado && anidamiento == 0) {
        if (servicio) servicio->Quitar(this);
        Quitarse();
    }
    return filtrado;
}

// Empties both lists so that no type matches any more, and leaves the table immediately, so the
// window can be hooked again even while this hook is still finishing an event.
void SubclaseVentanas::Enganche::Liberar() {
    antes = {};
    despues = {};
    liberado = true;
    if (servicio) servicio->Quitar(this);
    if (anidamiento == 0) Quitarse();
}

void SubclaseVentanas::Enganche::Quitarse() {
    if (ventana) ventana->removeEventFilter(this);
    servicio = nullptr;
    // This may run inside eventFilter of the same object, so the event loop destroys it later.
    deleteLater();
}

// ---------------------------------------------------------------- el registro del dueño

SubclaseVentanas::SubclaseVentanas(Propietario& duenio, const QString& nombreClase)
    : duenio_(duenio), clase_(nombreClase) {}

SubclaseVentanas::~SubclaseVentanas() {
    ssc_Terminate();
    scb_Terminate();
    // Los que siguen atendiendo un evento se quitan solos al terminarlo.
    for (auto& [clave, e] : tabla_) e->servicio = nullptr;
}

void SubclaseVentanas::zError(const QString& rutina, const QString& mensaje) const {
    const QString origen = clase_ + QLatin1Char('.') + rutina;
    basError::GrabarErrores(origen + QStringLiteral(": ") + mensaje, 0, origen, 0);
    Dialogos::Mensaje(mensaje + QLatin1Char('.'), Dialogos::Exclamacion, QStringLiteral("Error in ") + origen);
}

void SubclaseVentanas::Quitar(Enganche* e) {
    auto it = tabla_.find(e->clave);
    // The pointer is compared as well as the key: a window hooked again while its former hook was
    // finishing has a new entry under the same key, and that one must stay.
    if (it != tabla_.end() && it->second == e) tabla_.erase(it);
}

SubclaseVentanas::Enganche* SubclaseVentanas::zMap_VFunction(QWidget* ventana, const QString&) {
    // iniciado_ turns true with the first successful ssc_Subclass and stays so; it only decides
    // which of the two messages a window without a hook gets.
    if (!iniciado_) {
        zError(QStringLiteral("zMap_VFunction"), QStringLiteral("Thunk hasn't been initialized"));
        return nullptr;
    }
    auto it = tabla_.find(ClaveEnganche(ventana));
    if (it == tabla_.end()) {
        zError(QStringLiteral("zMap_VFunction"), QStringLiteral("Thunk type for ID of ") +
                                                     QString::number(quintptr(ventana)) +
                                                     QStringLiteral(" does not exist"));
        return nullptr;
    }
    return it->second;
}

bool SubclaseVentanas::ssc_Subclass(QWidget* lng_hWnd, qintptr lParamUser, int nOrdinal, Propietario* oCallback) {
    const QString rutina = QStringLiteral("ssc_Subclass");
    if (!lng_hWnd) {
        zError(rutina, QStringLiteral("Invalid window handle"));
        return false;
    }
    Propietario& d = oCallback ? *oCallback : duenio_;
    // The handler is asked for before anything is created, so a refusal leaves the window and the
    // table as they were.
    Manejador m = d.MetodoManejador(nOrdinal);
    if (!m) {
        zError(rutina, QStringLiteral("Callback method not found"));
        return false;
    }
    const QString clave = ClaveEnganche(lng_hWnd);
    if (tabla_.count(clave)) {
        zError(rutina, QStringLiteral("Window handle is already subclassed"));
        return false;
    }
    auto* e = new Enganche(this, lng_hWnd, std::move(m), lParamUser);
    lng_hWnd->installEventFilter(e);
    tabla_[clave] = e;
    iniciado_ = true;
    return true;
}

bool SubclaseVentanas::ssc_AddMsg(QWidget* lng_hWnd, int cuando, const std::vector<int>& mensajes) {
    Enganche* e = zMap_VFunction(lng_hWnd, QStringLiteral("ssc_AddMsg"));
    if (!e) return false;
    // Sobre copias: una lista que se llena no deja agregado nada del pedido.
    Enganche::Lista antes = e->antes, despues = e->despues;
    for (int m : mensajes) {
        // cuando is read as bits: 1 touches antes, 2 touches despues, 3 both, and 0 changes
        // nothing yet returns true.
        if (((cuando & MSG_BEFORE) && !AgregarAListaEnganche(antes, m)) || ((cuando & MSG_AFTER) && !AgregarAListaEnganche(despues, m))) {
            zError(QStringLiteral("zAddMsg"),
                   QStringLiteral("Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
                                  "ALL_MESSAGES instead of specific message values"));
            return false;
        }
    }
    e->antes = antes;
    e->despues = despues;
    return true;
}

bool SubclaseVentanas::ssc_DelMsg(QWidget* lng_hWnd, int cuando, const std::vector<int>& mensajes) {
    Enganche* e = zMap_VFunction(lng_hWnd, QStringLiteral("ssc_DelMsg"));
    if (!e) return false;
    Enganche::Lista antes = e->antes, despues = e->despues;
    for (int m : mensajes) {
        // With cuando at 3 the type has to be in both lists; if either lacks it the whole request
        // is dropped, including the types already taken out of the copies.
        if (((cuando & MSG_BEFORE) && !QuitarDeListaEnganche(antes, m)) || ((cuando & MSG_AFTER) && !QuitarDeListaEnganche(despues, m))) {
            zError(QStringLiteral("zDelMsg"), QStringLiteral("Message &H") + QString::number(m, 16).toUpper() +
                                                  QStringLiteral(" not found in table"));
            return false;
        }
    }
    e->antes = antes;
    e->despues = despues;
    return true;
}

bool SubclaseVentanas::ssc_UnSubclass(QWidget* lng_hWnd) {
    Enganche* e = zMap_VFunction(lng_hWnd, QStringLiteral("ssc_UnSubclass"));
    if (!e) return false;
    e->Liberar();
    return true;
}

void SubclaseVentanas::ssc_Terminate() {
    // Liberar erases the entry from tabla_, so the hooks are copied out first; walking the map
    // itself would go on from an invalidated iterator.
    std::vector<Enganche*> todos;
    for (auto& [clave, e] : tabla_) todos.push_back(e);
    for (Enganche* e : todos) e->Liberar();
}

bool SubclaseVentanas::Enganchada(QWidget* ventana) const { return tabla_.count(ClaveEnganche(ventana)) > 0; }

// Also 0 for a hook released in the middle of an event, since it has already left the table.
int SubclaseVentanas::Anidamiento(QWidget* ventana) const {
    auto it = tabla_.find(ClaveEnganche(ventana));
    return it == tabla_.end() ? 0 : it->second->anidamiento;
}

// ---------------------------------------------------------------- retrollamadas

SubclaseVentanas::Retrollamada SubclaseVentanas::scb_SetCallbackAddr(int nParamCount, int nOrdinal,
                                                                     Propietario* oCallback) {
    const QString rutina = QStringLiteral("scb_SetCallbackAddr");
    if (nParamCount < 0) {
        zError(rutina, QStringLiteral("Invalid Parameter count"));
        return {};
    }
    // The ordinal alone is the key: while it is registered, a later call with another count or
    // another oCallback gets the method stored first.
    const QString clave = QStringLiteral("h") + QString::number(nOrdinal);
    auto it = retro_.find(clave);
    if (it == retro_.end()) {
        Propietario& d = oCallback ? *oCallback : duenio_;
        Retrollamada m = d.MetodoRetrollamada(nOrdinal, nParamCount);
        if (!m) {
            zError(rutina, QStringLiteral("Callback address not found."));
            return {};
        }
        it = retro_.emplace(clave, Llamada{&d, std::make_shared<Retrollamada>(std::move(m)), nParamCount}).first;
    }
    // Una retrollamada liberada ya no llama al método aunque alguien la guarde.
    std::weak_ptr<Retrollamada> metodo = it->second.metodo;
    // After a release, lock gives null and the result is 0. During a call, m keeps the method
    // alive even if the method releases itself.
    return [metodo](const std::vector<qintptr>& p) -> qintptr {
        const auto m = metodo.lock();
        return m ? (*m)(p) : 0;
    };
}

void SubclaseVentanas::scb_ReleaseCallback(int nOrdinal) { retro_.erase(QStringLiteral("h") + QString::number(nOrdinal)); }

void SubclaseVentanas::scb_Terminate() { retro_.clear(); }
