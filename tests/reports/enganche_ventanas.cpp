// Enganche de eventos de ventanas ajenas: listas de tipos de evento, llamadas de antes y de
// después, eventos atendidos, destrucción de la ventana, retrollamadas y las negativas.
#include "reports/SubclaseVentanas.h"
#include "core/base/basError.h"
#include "EntornoPrueba.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <memory>

namespace {

QEvent::Type TipoPrueba(int n) { return QEvent::Type(QEvent::User + n); }

/// Una ventana que anota los eventos de prueba que le llegan.
class VentanaAnotada : public QWidget {
public:
    std::vector<int> recibidos;
protected:
    bool event(QEvent* e) override {
        if (e->type() >= QEvent::User) recibidos.push_back(int(e->type()));
        return QWidget::event(e);
    }
};

struct Llamada {
    bool antes;
    int tipo;
};

/// El dueño de la prueba: anota cada llamada, atiende el tipo elegido y, si se le pide, manda
/// más eventos a la ventana mientras esta se destruye.
class DuenioPrueba : public SubclaseVentanas::Propietario {
public:
    std::vector<Llamada> llamadas;
    int tipoAtendido = -1;
    bool eventosAlDestruir = false;
    int retrollamadas = 0;

    SubclaseVentanas::Manejador MetodoManejador(int ordinal) override {
        if (ordinal != 1) return {};
        return [this](bool antes, bool& atendido, bool& retorno, QWidget* w, QEvent* e, qintptr&) {
            llamadas.push_back({antes, int(e->type())});
            if (int(e->type()) == tipoAtendido) {
                atendido = true;
                retorno = true;
            }
            if (eventosAlDestruir && e->type() == QEvent::Destroy) {
                QEvent otro(TipoPrueba(1));
                QCoreApplication::sendEvent(w, &otro);
            }
        };
    }
    SubclaseVentanas::Retrollamada MetodoRetrollamada(int ordinal, int) override {
        if (ordinal != 2) return {};
        return [this](const std::vector<qintptr>& p) -> qintptr {
            ++retrollamadas;
            qintptr s = 0;
            for (qintptr v : p) s += v;
            return s;
        };
    }
    int Llamadas(int tipo, bool antes) const {
        int n = 0;
        for (const auto& l : llamadas) n += l.tipo == tipo && l.antes == antes;
        return n;
    }
};

class EngancheVentanas : public PruebaBase {
protected:
    void Enviar(QWidget* w, int n) {
        QEvent e(TipoPrueba(n));
        QCoreApplication::sendEvent(w, &e);
    }
    /// La negativa se mostró con su texto, el ícono de advertencia y el título de la rutina, y
    /// quedó en el registro de errores.
    void EsperarNegativa(const QString& rutina, const QString& texto) {
        bool mostrada = false;
        for (const auto& m : dialogos().Mostrados())
            if (m.texto == texto + QLatin1Char('.')) {
                mostrada = true;
                EXPECT_EQ(m.codigo, Dialogos::Exclamacion);
                EXPECT_EQ(m.titulo, QStringLiteral("Error in cSubclassListView.") + rutina);
            }
        EXPECT_TRUE(mostrada) << texto.toStdString();
        const QString origen = QStringLiteral("cSubclassListView.") + rutina;
        QFile log(basError::ArchivoErrores(origen));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "sin registro de errores";
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(origen + QStringLiteral(": ") + texto)) << texto.toStdString();
        dialogos().Limpiar();
    }

    DuenioPrueba duenio;
    SubclaseVentanas sub{duenio, QStringLiteral("cSubclassListView")};
};

TEST_F(EngancheVentanas, TreintaYDosTiposPorListaYTodos) {
    VentanaAnotada w;
    ASSERT_TRUE(sub.ssc_Subclass(&w));
    std::vector<int> tipos;
    for (int n = 1; n <= 32; ++n) tipos.push_back(TipoPrueba(n));
    ASSERT_TRUE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE, tipos));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Repetir uno ya listado no ocupa lugar.
    EXPECT_TRUE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE, {TipoPrueba(5)}));

    EXPECT_FALSE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE, {TipoPrueba(33)}));
    EsperarNegativa(QStringLiteral("zAddMsg"),
                    QStringLiteral("Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
                                   "ALL_MESSAGES instead of specific message values"));
    Enviar(&w, 32);
    Enviar(&w, 33);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(32), true), 1);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(33), true), 0);   // la lista quedó como estaba

    // Un lugar liberado se vuelve a usar; quitar uno que no está es una negativa.
    EXPECT_TRUE(sub.ssc_DelMsg(&w, SubclaseVentanas::MSG_BEFORE, {TipoPrueba(7)}));
    EXPECT_TRUE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE, {TipoPrueba(33)}));
    EXPECT_FALSE(sub.ssc_DelMsg(&w, SubclaseVentanas::MSG_BEFORE, {TipoPrueba(7)}));
    EsperarNegativa(QStringLiteral("zDelMsg"),
                    QStringLiteral("Message &H") + QString::number(QEvent::User + 7, 16).toUpper() +
                        QStringLiteral(" not found in table"));

    // Todos: cualquier tipo pasa por el manejador; vaciar la lista no deja ninguno.
    ASSERT_TRUE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_AFTER, {SubclaseVentanas::ALL_MESSAGES}));
    Enviar(&w, 40);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(40), false), 1);
    ASSERT_TRUE(sub.ssc_DelMsg(&w, SubclaseVentanas::MSG_AFTER, {SubclaseVentanas::ALL_MESSAGES}));
    Enviar(&w, 40);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(40), false), 1);
}

TEST_F(EngancheVentanas, AntesDespuesYAtendido) {
    VentanaAnotada w;
    ASSERT_TRUE(sub.ssc_Subclass(&w));
    ASSERT_TRUE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE_AND_AFTER, {TipoPrueba(1), TipoPrueba(2)}));
    duenio.tipoAtendido = TipoPrueba(2);

    Enviar(&w, 1);
    Enviar(&w, 2);
    Enviar(&w, 3);
    // El 1 llega a la ventana una sola vez, entre la llamada de antes y la de después.
    EXPECT_EQ(w.recibidos, (std::vector<int>{TipoPrueba(1), TipoPrueba(3)}));
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(1), true), 1);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(1), false), 1);
    // El atendido no llega a la ventana ni tiene llamada de después.
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(2), true), 1);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(2), false), 0);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(3), true) + duenio.Llamadas(TipoPrueba(3), false), 0);

    // Terminado el enganche, la ventana recibe todo y el manejador ya no se llama.
    const auto antes = duenio.llamadas.size();
    ASSERT_TRUE(sub.ssc_UnSubclass(&w));
    Enviar(&w, 2);
    EXPECT_EQ(duenio.llamadas.size(), antes);
    EXPECT_EQ(w.recibidos.back(), TipoPrueba(2));
    EXPECT_EQ(sub.Enganches(), 0);
}

TEST_F(EngancheVentanas, DosDueniosEnLaMismaVentana) {
    // Cada dueño ve el evento una vez aunque el otro lo entregue a la ventana para su llamada
    // de después.
    VentanaAnotada w;
    DuenioPrueba otro;
    SubclaseVentanas sub2(otro, QStringLiteral("Otro"));
    ASSERT_TRUE(sub.ssc_Subclass(&w));
    ASSERT_TRUE(sub2.ssc_Subclass(&w));
    ASSERT_TRUE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE_AND_AFTER, {TipoPrueba(1)}));
    ASSERT_TRUE(sub2.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE_AND_AFTER, {TipoPrueba(1)}));
    Enviar(&w, 1);
    EXPECT_EQ(w.recibidos.size(), 1u);
    for (const DuenioPrueba* d : {&duenio, &otro}) {
        EXPECT_EQ(d->Llamadas(TipoPrueba(1), true), 1);
        EXPECT_EQ(d->Llamadas(TipoPrueba(1), false), 1);
    }
}

TEST_F(EngancheVentanas, NegativasDelEnganche) {
    VentanaAnotada w;
    // Antes de enganchar ninguna ventana.
    EXPECT_FALSE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE, {TipoPrueba(1)}));
    EsperarNegativa(QStringLiteral("zMap_VFunction"), QStringLiteral("Thunk hasn't been initialized"));

    EXPECT_FALSE(sub.ssc_Subclass(nullptr));
    EsperarNegativa(QStringLiteral("ssc_Subclass"), QStringLiteral("Invalid window handle"));
    EXPECT_FALSE(sub.ssc_Subclass(&w, 0, 9));
    EsperarNegativa(QStringLiteral("ssc_Subclass"), QStringLiteral("Callback method not found"));

    ASSERT_TRUE(sub.ssc_Subclass(&w, 0));
    ASSERT_TRUE(sub.ssc_AddMsg(&w, SubclaseVentanas::MSG_BEFORE, {TipoPrueba(1)}));
    EXPECT_FALSE(sub.ssc_Subclass(&w, 0));
    EsperarNegativa(QStringLiteral("ssc_Subclass"), QStringLiteral("Window handle is already subclassed"));
    // El primer enganche sigue andando.
    Enviar(&w, 1);
    EXPECT_EQ(duenio.Llamadas(TipoPrueba(1), true), 1);
    EXPECT_EQ(sub.Enganches(), 1);

    VentanaAnotada sinEnganche;
    EXPECT_FALSE(sub.ssc_UnSubclass(&sinEnganche));
    EsperarNegativa(QStringLiteral("zMap_VFunction"),
                    QStringLiteral("Thunk type for ID of ") + QString::number(quintptr(&sinEnganche)) +
                        QStringLiteral(" does not exist"));
}

TEST_F(EngancheVentanas, DestruirLaVentanaLiberaSuEnganche) {
    for (const bool masEventos : {false, true}) {
        SCOPED_TRACE(masEventos ? "el manejador causa más eventos" : "destrucción simple");
        duenio.llamadas.clear();
        duenio.eventosAlDestruir = masEventos;
        auto* w = new VentanaAnotada;
        ASSERT_TRUE(sub.ssc_Subclass(w));
        ASSERT_TRUE(sub.ssc_AddMsg(w, SubclaseVentanas::MSG_BEFORE, {SubclaseVentanas::ALL_MESSAGES}));
        // Aunque el manejador atienda la destrucción, el evento sigue hacia la ventana.
        duenio.tipoAtendido = QEvent::Destroy;
        delete w;
        EXPECT_EQ(sub.Enganches(), 0);
        EXPECT_EQ(duenio.Llamadas(QEvent::Destroy, true), 1);
        EXPECT_EQ(duenio.Llamadas(TipoPrueba(1), true), masEventos ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Una ventana nueva se engancha de nuevo sin negativas.
    VentanaAnotada otra;
    EXPECT_TRUE(sub.ssc_Subclass(&otra));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_F(EngancheVentanas, RetrollamadasPorNumero) {
    const auto r = sub.scb_SetCallbackAddr(4, 2);
    ASSERT_TRUE(bool(r));
    EXPECT_EQ(r({1, 2, 3, 4}), 10);
    EXPECT_EQ(duenio.retrollamadas, 1);
    EXPECT_TRUE(bool(sub.scb_SetCallbackAddr(4, 2)));   // la misma, ya creada
    EXPECT_EQ(sub.Retrollamadas(), 1);

    EXPECT_FALSE(bool(sub.scb_SetCallbackAddr(-1, 3)));
    EsperarNegativa(QStringLiteral("scb_SetCallbackAddr"), QStringLiteral("Invalid Parameter count"));
    EXPECT_FALSE(bool(sub.scb_SetCallbackAddr(4, 3)));
    EsperarNegativa(QStringLiteral("scb_SetCallbackAddr"), QStringLiteral("Callback address not found."));

    // Liberada, la rutina guardada ya no llama al método.
    sub.scb_Terminate();
    EXPECT_EQ(r({1, 2, 3, 4}), 0);
    EXPECT_EQ(duenio.retrollamadas, 1);
}

} // namespace
