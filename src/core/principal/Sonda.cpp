#include "core/principal/Sonda.h"
#include "core/base/AjusteTextos.h"
#include "platform/Grilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/ReporteErrores.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "core/principal/Palabras.h"
#include "core/principal/SondaComprobantes.h"
#include "core/principal/TextosTecnicos.h"
#include "core/principal/basDemostracion.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// El nombre de un cuadro de una ventana: el del control con su índice ("TxtData(3)").
QString NombreCuadro(const QWidget* t) {
    const QVariant i = t->property("Index");
    return t->objectName() + (i.isValid() ? QStringLiteral("(%1)").arg(i.toInt()) : QString());
}

// El texto de un botón o de una herramienta sin el "&" del atajo.
QString Rotulo(const QString& t) { return QString(t).remove(QLatin1Char('&')).trimmed(); }

// Un texto en un renglón del archivo de la sonda: los renglones separados por " / ", sin tabuladores.
QString UnRenglon(const QString& t) {
    static const QRegularExpression saltos(QStringLiteral("[\r\n]+"));
    return t.split(saltos).join(QStringLiteral(" / ")).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// Los diálogos del recorrido: lo encolado primero; después los mensajes con la respuesta por omisión
// de su código (la del guionado de las pruebas) y las entradas con el texto que proponen (lo que da
// Enter). La misma pregunta una y otra vez en un pedido (una respuesta que no sirve) se cancela a la
// tercera. Cada diálogo queda anotado.
class DialogosRecorrido : public Dialogos::Proveedor {
public:
    void ResponderMensaje(int respuesta) { mensajes_.push_back(respuesta); }
    void ResponderEntrada(const QString& texto) { entradas_.push_back(texto); }
    void ResponderArchivo(const QString& ruta) { archivos_.push_back(ruta); }
    const std::vector<Dialogos::Guionado::Mostrado>& Mostrados() const { return anotados_.Mostrados(); }
    void Limpiar() { anotados_.Limpiar(); }

    int Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) override {
        const int omision = anotados_.Mensaje(texto, codigo, titulo, opciones);
        // Al cerrar una ventana con su botón, la pregunta de si se quiere salir se contesta que sí.
        static const QRegularExpression salir(QStringLiteral("\\b(salir|cerrar)\\b"), QRegularExpression::CaseInsensitiveOption);
        // El usuario del recorrido de grabar contesta que sí a cada pregunta: así llega a lo que escribe.
        if (mensajes_.empty() && (afirmar || (cerrando && salir.match(texto).hasMatch()))) {
            switch (codigo & 15) {
            case Dialogos::SiNo: case Dialogos::SiNoCancelar: return Dialogos::RespSi;
            case Dialogos::AceptarCancelar: return Dialogos::RespAceptar;
            default: break;
            }
        }
        return Sacar(mensajes_, omision);
    }
    bool cerrando = false;
    bool afirmar = false;
    Dialogos::ResultadoEntrada Entrada(const QString& pregunta, const QString& titulo, const QString& predeterminado,
                                       bool enmascarada) override {
        anotados_.Entrada(pregunta, titulo, predeterminado, enmascarada);
        if (!entradas_.empty()) return {Sacar(entradas_, QString()), true};
        if (++repetidas_[pregunta] > 2) return {QString(), false};
        return {predeterminado, true};
    }
    QString Archivo(const QString& titulo, const QString& carpeta, const QString& filtro, bool guardar) override {
        anotados_.Archivo(titulo, carpeta, filtro, guardar);
        return Sacar(archivos_, QString());
    }
    QString Carpeta(const QString& titulo, const QString& carpetaInicial) override {
        anotados_.Carpeta(titulo, carpetaInicial);
        return Sacar(archivos_, QString());
    }

private:
    template <typename T>
    static T Sacar(std::deque<T>& cola, T omision) {
        if (cola.empty()) return omision;
        T r = cola.front();
        cola.pop_front();
        return r;
    }
    Dialogos::Guionado anotados_;
    std::deque<int> mensajes_;
    std::deque<QString> entradas_, archivos_;
    std::map<QString, int> repetidas_;
};

class Sondeo {
public:
    Sondeo(MDIMenu* principal, const QString& archivo) : m_(principal), archivo_(archivo) {
        captura_ = qEnvironmentVariable("ERP_SONDA_CAPTURA");
        QFile f(archivo_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
        // Cada impreso que arma el motor de reportes se mide: lo que no cabe en la hoja se anota.
        AjusteTextos::VigilarImpresos([this](const QString& impreso, const QStringList& desajustes) {
            for (const QString& d : desajustes) Desajuste(impreso, d);
        });
        // Cada mensaje de error con su número (el reporte central y las ventanas que lo muestran así).
        anteriorReportar_ = basError::SetAlReportar([this](qint64 numero, const QString& texto) { reportados_.emplace_back(numero, texto); });
    }
    ~Sondeo() {
        AjusteTextos::VigilarImpresos({});
        basError::SetAlReportar(std::move(anteriorReportar_));
    }
    Sondeo(const Sondeo&) = delete;
    Sondeo& operator=(const Sondeo&) = delete;

    /// Lo que piden ERP_SONDA_ABRIR: abre cada pedido, anota qué ventana quedó y lo quita.
    void Pedidos(const QStringList& abrir) {
        Listas();
        for (const QString& pedido : abrir) {
            const QString p = pedido.trimmed();
            if (p.isEmpty()) continue;
            if (p.startsWith(QLatin1Char('@'))) {
                IngresarDirecto(p);
                continue;
            }
            Abrir(p, true);
            Quitar();
        }
        Escribir(QStringLiteral("usuario %1").arg(Sistema().Usuario));
    }

    /// El recorrido de ERP_SONDA_RECORRIDO ("clase" o "clase:k/n"), más los pedidos de ERP_SONDA_ABRIR.
    void Recorrer(const QString& recorrido, const QStringList& abrir);

    /// "@usuario/clave" (un pedido o un paso): otro usuario entra como por "Cerrar Cesión", sin la
    /// ventana de ingreso; las ventanas abiertas quedan. Se anota el usuario y el resultado, nunca la clave.
    void IngresarDirecto(const QString& paso) {
        const QString usuario = paso.mid(1).section(QLatin1Char('/'), 0, 0);
        const qint16 r = basUsuarios::VrificaUsuario(usuario, paso.section(QLatin1Char('/'), 1));
        m_->MostrarEstado();
        m_->VigilarVentanasAbiertas();
        Escribir(QStringLiteral("ingreso %1 %2").arg(usuario).arg(r));
    }

private:
    struct Tarea {
        QString pedido;
        const Palabras::Palabra* palabra = nullptr;
        bool ventana = false;   // una ventana registrada: el recorrido de grabar la abre y graba
    };

    void Escribir(const QString& linea) {
        QFile f(archivo_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write((linea + QLatin1Char('\n')).toUtf8());
    }

    /// Un texto que no se ve entero ("desajuste <pedido> <ventana o impreso> <control: texto>"), una vez
    /// por corrida: la misma ventana abierta por otro pedido no lo repite.
    void Desajuste(const QString& donde, const QString& detalle) {
        if (!desajustes_.insert(donde + QLatin1Char('\t') + detalle).second) return;
        Escribir(QStringLiteral("desajuste %1\t%2\t%3").arg(pedido_, donde, UnRenglon(detalle)));
    }

    /// La ventana dibujada como la ve el usuario: el primer dibujo ensancha las columnas de importes
    /// y fechas de sus grillas, que se ven así en el segundo.
    static QPixmap Dibujada(QWidget* w) {
        w->grab();
        QCoreApplication::processEvents();
        return w->grab();
    }

    /// Mide los textos de una ventana abierta (ya dibujada) y anota los que no se ven enteros.
    void Revisar(QWidget* w) {
        if (!w || !w->isVisible()) return;
        Dibujada(w);
        const QString nombre = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        for (const QString& d : AjusteTextos::Desajustes(w)) Desajuste(QStringLiteral("ventana ") + nombre, d);
        RevisarMaximizada(w, nombre);
    }

    /// Una ventana del área que crece: maximizada, una grilla que crece con ella y tiene un texto cortado
    /// no deja lugar sin usar a la derecha de sus columnas (las columnas crecen con la ventana). Anota
    /// el tamaño que tomó maximizada ("maximizada <pedido> <ventana> <ancho>x<alto>"): lo que se midió
    /// depende de la pantalla en que corre el programa.
    void RevisarMaximizada(QWidget* w, const QString& nombre) {
        auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (!marco || marco->isMaximized() || w->minimumSize() == w->maximumSize()) return;
        QList<QPointer<Grilla>> grillas;
        std::map<Grilla*, int> antes;
        for (Grilla* g : w->findChildren<Grilla*>())
            if (g->isVisibleTo(w)) {
                grillas << g;
                antes[g] = g->viewport()->width();
            }
        if (grillas.isEmpty()) return;
        marco->showMaximized();
        Dibujada(w);
        Escribir(QStringLiteral("maximizada %1\t%2\t%3x%4").arg(pedido_, nombre).arg(w->width()).arg(w->height()));
        for (const QPointer<Grilla>& g : grillas) {
            if (!g || g->viewport()->width() <= antes[g.data()]) continue;   // no creció con la ventana
            int usado = 0;
            QString cortado;
            const int ultima = g->rowAt(g->viewport()->height() - 1) < 0 ? g->model()->rowCount() - 1 : g->rowAt(g->viewport()->height() - 1);
            for (int c = 0; c < g->Cols(); ++c) {
                if (g->isColumnHidden(c)) continue;
                usado += g->columnWidth(c);
                for (int m = std::max(0, g->rowAt(0)); cortado.isEmpty() && m <= ultima; ++m) {
                    const int fila = m + (g->FixedRows() > 0 ? 1 : 0);
                    if (!g->isRowHidden(m) && g->AnchoTexto(fila, c) > g->columnWidth(c) - g->LineaGrilla()) cortado = g->TextMatrix(fila, c);
                }
            }
            if (!cortado.isEmpty() && g->viewport()->width() - usado > 40)
                Desajuste(QStringLiteral("ventana maximizada ") + nombre,
                          QStringLiteral("%1: las columnas no crecen con la ventana y cortan \"%2\"").arg(g->objectName(), cortado));
        }
        marco->showNormal();
        QCoreApplication::processEvents();
    }

    // Los textos técnicos a la vista en una ventana (TextosTecnicos): un renglón "texto" por control y motivo.
    void Textos(QWidget* w, const QString& p) {
        if (!w) return;
        const QString ventana = w->objectName();
        for (const TextosTecnicos::Hallado& h : TextosTecnicos::EnVentana(w))
            Escribir(QStringLiteral("texto %1\t%2\t%3\t%4\t%5").arg(p, ventana, h.control, h.motivo, UnRenglon(h.texto)));
    }
    // En un diálogo: su texto y lo que propone (el valor que una entrada muestra para cambiar).
    void TextoDialogo(const QString& p, const QString& tipo, const QString& texto, const QString& propuesto) {
        for (const QString& t : {texto, propuesto}) {
            const QString motivo = TextosTecnicos::EnTexto(t);
            if (!motivo.isEmpty()) Escribir(QStringLiteral("texto %1\tdialogo\t%2\t%3\t%4").arg(p, tipo, motivo, UnRenglon(t).left(200)));
        }
    }

    void Listas() {
        for (const MDIMenu::ItemMenu& it : MDIMenu::Items()) {
            const QString nombre = QString::fromUtf8(it.nombre);
            if (const QAction* a = m_->Accion(nombre))
                Escribir(QStringLiteral("menu %1 %2 %3").arg(nombre).arg(a->isEnabled() ? 1 : 0).arg(a->isVisible() ? 1 : 0));
        }
        // Las palabras de la caja de comandos de las utilidades, con el ítem que las gobierna.
        for (const Palabras::Palabra* w : Palabras::Todas()) Escribir(QStringLiteral("palabra %1 %2").arg(w->nombre, w->item));
    }

    static QList<QWidget*> Sueltas() {
        QList<QWidget*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->property("VentanaSuelta").toBool() && w->isVisible()) l << w;
        return l;
    }

    // Abre un pedido ("ítem o ventana>paso>paso"), anota la ventana que quedó y la captura. Devuelve
    // la ventana suelta que se abrió (si hubo).
    QWidget* Abrir(const QString& p, bool anotar);
    // Los pasos de un pedido desde `desde`, dentro de una modal o, sin ella, en la ventana activa.
    void Pasos(const QStringList& pasos, qsizetype desde, QWidget* dentro);
    // "~texto": teclea en el control que tiene el foco y anota lo que quedó escrito.
    void Teclear(const QString& texto);
    // Quita sin preguntar las ventanas que quedaron (la sonda no cierra como el usuario).
    void Quitar() {
        QMdiArea* area = m_->Area();
        for (QMdiSubWindow* sub : area->subWindowList()) {
            area->removeSubWindow(sub);
            delete sub;
        }
        // Una ventana con dueño se va con él: primero se juntan, después se borran las que quedan.
        QList<QPointer<QWidget>> sueltas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_ && w->isWindow() && w->isVisible() && !qobject_cast<QMenu*>(w)) sueltas << w;
        for (const QPointer<QWidget>& w : sueltas) delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Escribe en cada cuadro de cifras de una ventana abierta, tecla por tecla, y mira lo que lee.
    void Cifras(QWidget* w, const QString& p);

    // ---- recorrido
    QList<Tarea> Tareas(const QString& clase);
    void Paso(const Tarea& t);
    void BotonesDe(const Tarea& t);
    static QStringList Pulsables(QWidget* w);
    void Pulsar(const Tarea& t, QWidget* w, const QString& boton);
    void Grabar(const QList<Tarea>& tareas);
    void Empezar(const QString& p);
    void Terminar(const QString& p);
    QWidget* Abierta(const QList<QWidget*>& antes) const;
    static QString DerechoDe(const Tarea& t, QWidget* w);
    void Intento(const Tarea& t, QWidget* w);
    void Anotar(const QString& pedido, const QString& item, const std::map<QString, quint32>& contadores, const QString& como,
                const Sonda::MarcaComprobantes& marca);
    static bool TieneGrabar(QWidget* w);
    bool Ingresar(const QString& usuario, const QString& clave);
    void Guion(const Tarea& t);
    void PreguntasNoListadas(const Tarea& t);
    QList<QWidget*> Abiertas() const;
    QString CerrarConSuBoton(QWidget* w);
    void Salida(const Tarea& t, QWidget* w);
    static void ClicDeRaton(QWidget* w);
    void CerrarNuevas(const QList<QWidget*>& antes, const QString& p);
    std::map<QString, qint64> TamanosRegistro() const;
    void RegistrosNuevos(const std::map<QString, qint64>& antes, const QString& p);
    std::map<QString, quint32> Contadores() const;
    static QString Cambiadas(const std::map<QString, quint32>& antes, const std::map<QString, quint32>& despues);
    void DialogosDe(const QString& p);
    void ErroresReportados(const QString& p);
    void Vigilar();
    QString AccionGrabar(QWidget* w);
    static QAbstractButton* BotonRotulado(QWidget* w, const QStringList& rotulos);
    static QString Botones(QWidget* w);

    MDIMenu* m_;
    QString archivo_;
    QString captura_;
    std::shared_ptr<Dialogos::Guionado> respuestas_;
    std::shared_ptr<DialogosRecorrido> recorrido_;
    // Los errores mostrados (número y texto) que todavía no se anotaron.
    std::vector<std::pair<qint64, QString>> reportados_;
    basError::AlReportar anteriorReportar_;
    // Lo de la apertura en curso.
    QString modal_;
    int siguientes_ = 0;
    QString pedido_;
    QPointer<QWidget> ultima_;
    QList<QPointer<QWidget>> enUso_;
    // Un paso "~texto" que todavía teclea: la modal que abrió espera a que termine.
    bool tecleando_ = false;
    // Vigilancia del recorrido: la modal que nadie atiende se cierra; el pedido que no termina, se anota.
    QElapsedTimer reloj_;
    bool enPedido_ = false;
    qint64 limite_ = 60000;
    QPointer<QWidget> modalVista_;
    qint64 modalDesde_ = 0;
    QString carpeta_;
    QString usuario_, clave_;
    std::map<QString, qint64> registros_;
    // Del recorrido de grabar: las ventanas que graban y los demás botones de cada una.
    std::set<QString> conGrabar_;
    std::map<QString, QStringList> pulsables_;
    bool afirmar_ = false;   // el usuario del recorrido de grabar contesta que sí
    std::set<QString> desajustes_;
    // El recorrido del menú y el de las ventanas escriben en sus cuadros de cifras (Cifras).
    bool cifras_ = false;
};

QWidget* Sondeo::Abrir(const QString& p, bool anotar) {
    const QList<QWidget*> antes = Sueltas();
    modal_.clear();
    siguientes_ = 0;
    pedido_ = p;
    ultima_ = nullptr;
    // "ítem o ventana>Boton(indice)>...": después de abrir, pulsa esos botones de la ventana que quedó
    // activa (los que abren otra ventana desde ella); "Cuadro=texto" escribe en un cuadro de esa ventana
    // (la caja de comandos de las utilidades) o elige ese texto de una lista (la de herramientas). Un
    // paso nombra un botón, una herramienta (QAction por su nombre) o un rótulo que se pulsa. Cuando un
    // paso abre una ventana modal, los pasos que siguen se hacen en ella; la última modal abierta es
    // la que se anota (y se captura), y después se cierra.
    Pasos(p.split(QLatin1Char('>'), Qt::SkipEmptyParts), 0, nullptr);
    QWidget* suelta = nullptr;
    for (QWidget* w : Sueltas())
        if (!antes.contains(w)) suelta = w;
    QMdiSubWindow* activa = m_->Area()->activeSubWindow();
    const QString nombre = !modal_.isEmpty() ? modal_
                         : suelta              ? suelta->objectName()
                         : activa && activa->widget() ? activa->widget()->objectName()
                                                      : QStringLiteral("-");
    if (!anotar) return suelta;
    Escribir(QStringLiteral("abrir %1 %2").arg(p, nombre));
    if (modal_.isEmpty()) Revisar(suelta ? suelta : activa && activa->widget() ? activa->widget() : nullptr);
    if (respuestas_) {
        for (const auto& d : respuestas_->Mostrados()) {
            Escribir(QStringLiteral("dialogo %1 %2").arg(d.tipo, UnRenglon(d.texto)));
            TextoDialogo(p, d.tipo, d.texto, d.opciones);
        }
        respuestas_->Limpiar();
    }
    ErroresReportados(p);
    if (modal_.isEmpty()) Textos(suelta ? suelta : activa ? activa->widget() : nullptr, p);
    if (!captura_.isEmpty() && modal_.isEmpty())
        Dibujada(suelta ? suelta : static_cast<QWidget*>(m_)).save(QDir(captura_).filePath(p + QStringLiteral(".png")));
    return suelta;
}

void Sondeo::Pasos(const QStringList& pasos, qsizetype desde, QWidget* dentro) {
    QMdiArea* area = m_->Area();
    for (qsizetype k = desde; k < pasos.size(); ++k) {
        QMdiSubWindow* sub = area->activeSubWindow();
        QWidget* ventana = dentro ? dentro : sub && sub->widget() ? sub->widget() : QApplication::activeWindow();
        std::function<void()> pulsar;
        if (k == 0) {
            // El primero abre el ítem del menú o la ventana por su nombre (con el control de derechos).
            const QString abrir = pasos[0].trimmed();
            pulsar = [this, abrir] {
                if (QAction* a = m_->Accion(abrir)) a->trigger();
                else m_->AbrirPorNombre(abrir);
            };
        } else if (pasos[k].startsWith(QLatin1Char('~'))) {
            const QString texto = pasos[k].mid(1);
            pulsar = [this, texto] { Teclear(texto); };
        } else if (pasos[k].startsWith(QLatin1Char('@'))) {
            IngresarDirecto(pasos[k]);
            continue;
        } else if (pasos[k].startsWith(QLatin1Char('?'))) {
            // "?entrada=texto", "?archivo=ruta" (archivo o carpeta) o "?mensaje=N" (código de la
            // respuesta) contestan por adelantado los diálogos que siguen: desde el primero, la sonda
            // responde todos (lo que no se contestó, con la respuesta por omisión) y anota cada uno.
            const QString clase = pasos[k].mid(1).section(QLatin1Char('='), 0, 0).trimmed();
            const QString valor = pasos[k].section(QLatin1Char('='), 1);
            auto responder = [&](auto& dialogos) {
                if (clase == QLatin1String("entrada")) dialogos.ResponderEntrada(valor);
                else if (clase == QLatin1String("archivo")) dialogos.ResponderArchivo(valor);
                else if (clase == QLatin1String("mensaje")) dialogos.ResponderMensaje(valor.toInt());
            };
            // En el recorrido ya contestan los diálogos del recorrido: lo pedido va primero.
            if (recorrido_) {
                responder(*recorrido_);
                continue;
            }
            if (!respuestas_) {
                respuestas_ = std::make_shared<Dialogos::Guionado>();
                Dialogos::Instalar(respuestas_);
            }
            responder(*respuestas_);
            continue;
        } else {
            if (!ventana) return;
            if (pasos[k].contains(QLatin1Char('='))) {
                const QString cuadro = pasos[k].section(QLatin1Char('='), 0, 0).trimmed();
                const QString valor = pasos[k].section(QLatin1Char('='), 1);
                if (QLineEdit* t = ventana->findChild<QLineEdit*>(cuadro)) t->setText(valor);
                else if (QComboBox* c = ventana->findChild<QComboBox*>(cuadro)) c->setCurrentText(valor);
                else if (QDateEdit* f = ventana->findChild<QDateEdit*>(cuadro))
                    f->setDate(QDate::fromString(valor, QStringLiteral("dd/MM/yyyy")));
                else if (QListWidget* l = ventana->findChild<QListWidget*>(cuadro))
                    // En una lista con casillas, se tilda el elemento de ese texto.
                    for (QListWidgetItem* it : l->findItems(valor, Qt::MatchExactly)) {
                        l->setCurrentItem(it);
                        if (it->flags() & Qt::ItemIsUserCheckable) it->setCheckState(Qt::Checked);
                    }
                continue;
            }
            const QString boton = pasos[k].section(QLatin1Char('('), 0, 0).trimmed();
            const QString indice = pasos[k].section(QLatin1Char('('), 1).remove(QLatin1Char(')')).trimmed();
            for (QPushButton* b : ventana->findChildren<QPushButton*>(boton))
                if (indice.isEmpty() || b->property("Index").toString() == indice) {
                    pulsar = [b] { b->click(); };
                    break;
                }
            if (!pulsar)
                if (QAction* a = ventana->findChild<QAction*>(boton)) pulsar = [a] { a->trigger(); };
            if (!pulsar)
                for (QWidget* w : ventana->findChildren<QWidget*>(boton))
                    if (indice.isEmpty() || w->property("Index").toString() == indice) {
                        // Una opción o una casilla se elige como con el ratón sobre su texto.
                        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                            pulsar = [b] { b->click(); };
                            break;
                        }
                        pulsar = [w] {
                            // Como el clic del usuario, le da el foco (a una grilla, a un cuadro).
                            if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
                            ClicDeRaton(w);
                        };
                        break;
                    }
            if (!pulsar) continue;
            ultima_ = ventana;
        }
        if (k + 1 == pasos.size()) {
            pulsar();
            QCoreApplication::processEvents();
            return;
        }
        // Una modal que se abre al pulsar corre los pasos que quedan dentro de su propio bucle (la
        // ventana de progreso no: es la del proceso, que sigue solo).
        QWidget* modalAntes = QApplication::activeModalWidget();
        bool siguioEnModal = false;
        QTimer espera;
        espera.setInterval(20);
        int vueltas = 0;
        QObject::connect(&espera, &QTimer::timeout, &espera, [&] {
            if (tecleando_) return;
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == modalAntes || m->objectName() == QLatin1String("FrmProgreso")) {
                if (++vueltas > 250) espera.stop();
                return;
            }
            espera.stop();
            siguioEnModal = true;
            enUso_ << m;
            QCoreApplication::processEvents();
            Pasos(pasos, k + 1, m);
            Revisar(m);
            Textos(m, pedido_);
            if (modal_.isEmpty()) {
                modal_ = m->objectName();
                if (!captura_.isEmpty()) Dibujada(m).save(QDir(captura_).filePath(pedido_ + QStringLiteral(".png")));
            } else if (!captura_.isEmpty()) {
                Dibujada(m).save(QDir(captura_).filePath(pedido_ + QStringLiteral(" (%1).png").arg(++siguientes_ + 1)));
            }
            m->close();
            enUso_.removeAll(m);
            // Un proceso que al cerrarse una modal abre otra (dos vistas previas seguidas) sigue en la
            // próxima.
            vueltas = 0;
            espera.start();
        });
        espera.start();
        pulsar();
        espera.stop();
        QCoreApplication::processEvents();
        if (siguioEnModal) return;
    }
}

void Sondeo::Teclear(const QString& texto) {
    // Tecla por tecla al control que tiene el foco en ese momento, como el usuario: "|" es Enter y "<"
    // Retroceso. Cada tecla sale de un temporizador que se arma antes de
    // mandar la anterior: si una abre una modal, las que siguen se escriben dentro de ella. Al final se
    // anota el último cuadro de texto que recibió una letra y lo que quedó escrito en él.
    tecleando_ = true;
    QEventLoop fin;
    QPointer<QLineEdit> escrito;
    int esperas = 0;
    std::function<void(qsizetype)> tecla = [&](qsizetype i) {
        if (i >= texto.size()) {
            tecleando_ = false;
            Escribir(QStringLiteral("tecleado %1\t%2\t%3")
                         .arg(pedido_, escrito ? escrito->objectName() : QStringLiteral("-"), escrito ? escrito->text() : QString()));
            fin.quit();
            return;
        }
        // Una modal recién abierta recibe las teclas cuando ya es la ventana activa (como al tipear).
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->isActiveWindow() && ++esperas < 100) {
            QTimer::singleShot(10, &fin, [&tecla, i] { tecla(i); });
            return;
        }
        esperas = 0;
        QTimer::singleShot(0, &fin, [&tecla, i] { tecla(i + 1); });
        QWidget* foco = QApplication::focusWidget();
        if (!foco) return;
        const QChar c = texto.at(i);
        const bool enter = c == QLatin1Char('|'), retroceso = c == QLatin1Char('<');
        const int codigo = enter ? int(Qt::Key_Return) : retroceso ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
        const QString letra = enter ? QStringLiteral("\r") : retroceso ? QStringLiteral("\b") : QString(c);
        if (!enter && !retroceso)
            if (auto* cuadro = qobject_cast<QLineEdit*>(foco)) escrito = cuadro;
        QKeyEvent apreta(QEvent::KeyPress, codigo, Qt::NoModifier, letra);
        QApplication::sendEvent(foco, &apreta);
        if (QWidget* ahora = QApplication::focusWidget()) {
            QKeyEvent suelta(QEvent::KeyRelease, codigo, Qt::NoModifier, letra);
            QApplication::sendEvent(ahora, &suelta);
        }
    };
    QTimer::singleShot(0, &fin, [&tecla] { tecla(0); });
    fin.exec();
}

// ---------------------------------------------------------------- recorrido

QList<Sondeo::Tarea> Sondeo::Tareas(const QString& clase) {
    QList<Tarea> l;
    if (clase == QLatin1String("menu")) {
        // Cada ítem del menú que hace algo, en su orden; "Cerrar Cesión" vuelve a ingresar con el mismo
        // usuario y "Salir" va al final (termina el programa).
        for (const MDIMenu::ItemMenu& it : MDIMenu::Items()) {
            const QString nombre = QString::fromUtf8(it.nombre);
            switch (it.efecto) {
            case MDIMenu::Efecto::Grupo:
            case MDIMenu::Efecto::ListaVentanas:
            case MDIMenu::Efecto::Salir:
                break;
            case MDIMenu::Efecto::CerrarSesion:
                l << Tarea{nombre + QStringLiteral(">txtUserName=%1>txtPassword=%2>cmdOk").arg(usuario_, clave_)};
                break;
            default:
                l << Tarea{nombre};
            }
        }
    } else if (clase == QLatin1String("ventanas") || clase == QLatin1String("grabar") || clase == QLatin1String("botones")) {
        // Cada ventana registrada por su nombre, como la abre la caja de comandos de las utilidades.
        QStringList nombres = Registro::Ventanas().Nombres();
        nombres.sort(Qt::CaseInsensitive);
        for (const QString& n : nombres)
            if (n.compare(m_->objectName(), Qt::CaseInsensitive) != 0) l << Tarea{n, nullptr, true};
    }
    if (clase == QLatin1String("palabras") || clase == QLatin1String("grabar")) {
        // Cada palabra de la caja de comandos y cada herramienta de su lista.
        for (const Palabras::Palabra* w : Palabras::Todas())
            l << Tarea{QStringLiteral("mnuHerramientas>Text1=%1>Command1").arg(w->nombre), w};
        // En el de grabar la caja de comandos es una para todos los pedidos: la herramienta se corre
        // con la caja vacía.
        for (const QString& h : FrmUtilerias::Herramientas())
            l << Tarea{(clase == QLatin1String("grabar") ? QStringLiteral("mnuHerramientas>Text1=>CmbForms=%1>Command1")
                                                         : QStringLiteral("mnuHerramientas>CmbForms=%1>Command1"))
                           .arg(h)};
    }
    return l;
}

QStringList Sondeo::Pulsables(QWidget* w) {
    // Los botones de la ventana como pasos de un pedido ("CmdData(1)"): los de cerrar los prueba el
    // cierre y los de editar y grabar, la grabación (AccionGrabar).
    static const QStringList aparte{QStringLiteral("Salir"),  QStringLiteral("Cerrar"),  QStringLiteral("Volver"),
                                    QStringLiteral("Cancelar"), QStringLiteral("Agregar"), QStringLiteral("Editar"),
                                    QStringLiteral("Grabar"), QStringLiteral("Guardar")};
    QStringList pasos;
    if (!w) return pasos;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        const QString rotulo = Rotulo(b->text());
        if (b->objectName().isEmpty() || !b->isVisibleTo(w) || !b->isEnabled() || aparte.contains(rotulo, Qt::CaseInsensitive)) continue;
        const QString indice = b->property("Index").toString();
        const QString p = b->objectName() + (indice.isEmpty() ? QString() : QLatin1Char('(') + indice + QLatin1Char(')'));
        if (!pasos.contains(p)) pasos << p;
    }
    return pasos;
}

void Sondeo::BotonesDe(const Tarea& t) {
    // Abre la ventana, junta sus botones y pulsa cada uno en la ventana recién abierta (un pedido por
    // botón).
    Empezar(t.pedido);
    const QList<QWidget*> antes = Abiertas();
    Pasos({t.pedido}, 0, nullptr);
    QStringList pedidos;
    for (const QString& b : Pulsables(Abierta(antes))) pedidos << t.pedido + QLatin1Char('>') + b;
    CerrarNuevas(antes, t.pedido);
    Terminar(t.pedido);
    Quitar();
    for (const QString& p : pedidos) Paso(Tarea{p});
}

void Sondeo::Guion(const Tarea& t) {
    if (!t.palabra) return;
    // Los argumentos de la palabra: la fecha que propone (la del día), 0 en los números, vacío en los
    // textos, No en las preguntas, ningún archivo para leer y uno nuevo en la carpeta del recorrido
    // para escribir.
    for (const Palabras::Argumento& a : t.palabra->argumentos) {
        switch (a.tipo) {
        case Palabras::Tipo::Fecha: recorrido_->ResponderEntrada(Formato::Fecha(Entorno::Ahora().date())); break;
        case Palabras::Tipo::Numero:
        case Palabras::Tipo::Entero: recorrido_->ResponderEntrada(QStringLiteral("0")); break;
        case Palabras::Tipo::Texto: recorrido_->ResponderEntrada(QString()); break;
        case Palabras::Tipo::SiNo: recorrido_->ResponderMensaje(Dialogos::RespNo); break;
        case Palabras::Tipo::Archivo: recorrido_->ResponderArchivo(QString()); return;
        case Palabras::Tipo::ArchivoNuevo: {
            static const QRegularExpression extension(QStringLiteral("\\*(\\.[A-Za-z0-9]+)\\s*$"));
            const QRegularExpressionMatch e = extension.match(a.filtro);
            recorrido_->ResponderArchivo(QDir(carpeta_).filePath(t.palabra->nombre + (e.hasMatch() ? e.captured(1) : QString())));
            break;
        }
        }
    }
}

void Sondeo::PreguntasNoListadas(const Tarea& t) {
    // Lo que una palabra preguntó (un texto, un archivo, una carpeta o una pregunta de Sí / No) y no
    // figura en lo que pide su renglón de "Comandos para Ejecutar" (una pregunta repetida puede llevar
    // delante por qué se repite).
    if (!t.palabra) return;
    for (const auto& d : recorrido_->Mostrados()) {
        const bool pregunta = d.tipo != QLatin1String("mensaje") || (d.codigo & 15) == Dialogos::SiNo || (d.codigo & 15) == Dialogos::SiNoCancelar;
        if (pregunta && !t.palabra->Lista(d.texto)) Escribir(QStringLiteral("pide %1\t%2").arg(t.pedido, UnRenglon(d.texto)));
    }
}

QList<QWidget*> Sondeo::Abiertas() const {
    QList<QWidget*> l;
    for (QMdiSubWindow* sub : m_->Area()->subWindowList())
        if (sub->isVisible() && sub->widget() && sub->widget()->isVisible()) l << sub->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_ && w->isWindow() && w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
            w->windowType() != Qt::Popup)
            l << w;
    return l;
}

QAbstractButton* Sondeo::BotonRotulado(QWidget* w, const QStringList& rotulos) {
    // Los botones del controlador de mantenimiento ("CmdABM") primero: una ventana grande (el padrón)
    // tiene además los "Editar" de sus grillas.
    for (const bool abm : {true, false})
        for (const QString& r : rotulos)
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && (!abm || b->objectName() == QLatin1String("CmdABM")) &&
                    b->isVisibleTo(w) && b->isEnabled() && Rotulo(b->text()).compare(r, Qt::CaseInsensitive) == 0)
                    return b;
    return nullptr;
}

QString Sondeo::Botones(QWidget* w) {
    QStringList l;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) && b->isVisibleTo(w) && !Rotulo(b->text()).isEmpty())
            l << Rotulo(b->text()) + (b->isEnabled() ? QString() : QStringLiteral(" (apagado)"));
    return l.join(QStringLiteral(", "));
}

QString Sondeo::CerrarConSuBoton(QWidget* w) {
    // El botón de la ventana que la cierra: "Salir", "Cerrar", "Volver" o "Cancelar" (un botón o una
    // herramienta de su barra); si no tiene ninguno, la cruz del marco.
    static const QStringList rotulos{QStringLiteral("Salir"), QStringLiteral("Cerrar"), QStringLiteral("Volver"),
                                     QStringLiteral("Cancelar")};
    const QPointer<QWidget> vive(w);
    if (QAbstractButton* b = BotonRotulado(w, rotulos)) {
        const QString como = QStringLiteral("boton %1 %2").arg(b->objectName(), Rotulo(b->text()));
        b->click();
        return como;
    }
    for (const QString& r : rotulos)
        for (QAction* a : w->findChildren<QAction*>())
            if (a->isEnabled() && a->isVisible() && Rotulo(a->text()).compare(r, Qt::CaseInsensitive) == 0) {
                const QString como = QStringLiteral("herramienta %1 %2").arg(a->objectName(), Rotulo(a->text()));
                a->trigger();
                return como;
            }
    // Con los botones que tenía, para ver por qué ninguno la cierra.
    const QString botones = Botones(w);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->close();
    else w->close();
    return QStringLiteral("cruz (%1)").arg(botones);
}

void Sondeo::ClicDeRaton(QWidget* w) {
    // Apretar y soltar en el centro, por el bucle de eventos del programa como el usuario: lo ven los
    // filtros de la ventana principal (los derechos de una ventana que abrió otro usuario).
    const QPointF centro(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent apreta(QEvent::MouseButtonPress, centro, w->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent suelta(QEvent::MouseButtonRelease, centro, w->mapToGlobal(centro), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    const QPointer<QWidget> vive(w);
    QApplication::sendEvent(w, &apreta);
    if (vive) QApplication::sendEvent(w, &suelta);
}

void Sondeo::Salida(const Tarea& t, QWidget* w) {
    // "salida <pedido> <ventana> <botones pulsados> <cerrada|abierta>": la ventana que abrió ADMIN,
    // dejada por el usuario del recorrido con su "Salir" (o "Cerrar", "Volver", "Cancelar"); si estaba
    // a medio editar y no la deja, primero "Cancelar". Sin ninguno de esos botones no se anota.
    static const QStringList salir{QStringLiteral("Salir"), QStringLiteral("Cerrar"), QStringLiteral("Volver"), QStringLiteral("Cancelar")};
    const QString p = t.pedido.section(QLatin1Char('>'), 0, 0) + QStringLiteral(">salida");
    const QString nombre = w->objectName();
    const QPointer<QWidget> vive(w);
    Empezar(p);
    recorrido_->cerrando = true;
    QStringList como;
    for (int vuelta = 0; vuelta < 2 && vive && vive->isVisible(); ++vuelta) {
        if (vuelta == 1)
            if (QAbstractButton* c = BotonRotulado(w, {QStringLiteral("Cancelar")})) {
                como << QStringLiteral("%1 %2").arg(c->objectName(), Rotulo(c->text()));
                ClicDeRaton(c);
                QCoreApplication::processEvents();
                if (!vive || !vive->isVisible()) break;
            }
        QAbstractButton* b = BotonRotulado(w, salir);
        if (!b) break;
        como << QStringLiteral("%1 %2").arg(b->objectName(), Rotulo(b->text()));
        ClicDeRaton(b);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    if (!como.isEmpty())
        Escribir(QStringLiteral("salida %1\t%2\t%3\t%4")
                     .arg(p, nombre, como.join(QStringLiteral(", ")), vive && vive->isVisible() ? QStringLiteral("abierta") : QStringLiteral("cerrada")));
    recorrido_->cerrando = false;
    Terminar(p);
}

void Sondeo::CerrarNuevas(const QList<QWidget*>& antes, const QString& p) {
    recorrido_->cerrando = true;
    QList<QPointer<QWidget>> nuevas;
    for (QWidget* w : Abiertas())
        if (!antes.contains(w)) nuevas.prepend(w);
    for (const QPointer<QWidget>& w : nuevas) {
        if (!w || !w->isVisible()) continue;
        const QString nombre = w->objectName();
        Textos(w, p);
        const QString como = CerrarConSuBoton(w);
        Escribir(QStringLiteral("cierre %1\t%2\t%3").arg(p, nombre, como));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QStringList quedan;
    for (QWidget* w : Abiertas())
        if (!antes.contains(w)) quedan << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    if (!quedan.isEmpty()) Escribir(QStringLiteral("quedan %1\t%2").arg(p, quedan.join(QLatin1Char(' '))));
    recorrido_->cerrando = false;
}

std::map<QString, qint64> Sondeo::TamanosRegistro() const {
    std::map<QString, qint64> r;
    QDirIterator it(Entorno::CarpetaLogs(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        r[f] = QFileInfo(f).size();
    }
    return r;
}

void Sondeo::RegistrosNuevos(const std::map<QString, qint64>& antes, const QString& p) {
    // Cada registro del informe de errores empieza con "Fecha:"; se anotan número, origen y descripción.
    static const QRegularExpression registro(
        QStringLiteral("Descripción: (.*)\r\nNúmero: (-?\\d+)\r\nOrigen: (.*)\t\tLinea: (-?\\d+)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::InvertedGreedinessOption);
    for (const auto& [archivo, tamano] : TamanosRegistro()) {
        const auto it = antes.find(archivo);
        const qint64 desde = it == antes.end() ? 0 : it->second;
        if (tamano <= desde) continue;
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly)) continue;
        f.seek(desde);
        const QString nuevo = QString::fromUtf8(f.readAll());
        auto m = registro.globalMatch(nuevo);
        while (m.hasNext()) {
            const QRegularExpressionMatch r = m.next();
            Escribir(QStringLiteral("registro %1\t%2\t%3\t%4").arg(p, r.captured(2), UnRenglon(r.captured(3)), UnRenglon(r.captured(1))));
        }
    }
}

std::map<QString, quint32> Sondeo::Contadores() const {
    // El contador de cambios de cada base SQLite de la carpeta del servidor (bytes 24 a 27 de la
    // cabecera): sube con cada transacción que escribe.
    std::map<QString, quint32> r;
    const QDir d(Sistema().StrServer.trimmed());
    for (const QFileInfo& fi : d.entryInfoList({QStringLiteral("*.db")}, QDir::Files)) {
        QFile f(fi.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly) || !f.seek(24)) continue;
        const QByteArray b = f.read(4);
        if (b.size() == 4)
            r[fi.completeBaseName()] = (quint32(quint8(b[0])) << 24) | (quint32(quint8(b[1])) << 16) | (quint32(quint8(b[2])) << 8) |
                                       quint32(quint8(b[3]));
    }
    return r;
}

QString Sondeo::Cambiadas(const std::map<QString, quint32>& antes, const std::map<QString, quint32>& despues) {
    QStringList l;
    for (const auto& [base, contador] : despues) {
        const auto it = antes.find(base);
        if (it == antes.end() || it->second != contador) l << base;
    }
    return l.isEmpty() ? QStringLiteral("-") : l.join(QLatin1Char(' '));
}

void Sondeo::DialogosDe(const QString& p) {
    // Cada diálogo con su código (el de los botones y el ícono) y lo que proponía o las opciones.
    for (const auto& d : recorrido_->Mostrados()) {
        Escribir(QStringLiteral("dialogo %1\t%2\t%3\t%4\t%5").arg(p, d.tipo).arg(d.codigo).arg(UnRenglon(d.opciones), UnRenglon(d.texto)));
        TextoDialogo(p, d.tipo, d.texto, d.opciones);
    }
    ErroresReportados(p);
    recorrido_->Limpiar();
}

void Sondeo::ErroresReportados(const QString& p) {
    // Los mensajes de error mostrados, con el número del error (1, un mensaje de negocio), diga lo que
    // diga su texto.
    for (const auto& [numero, texto] : reportados_)
        Escribir(QStringLiteral("reporte %1\t%2\t%3").arg(p, QString::number(numero), UnRenglon(texto)));
    reportados_.clear();
}

void Sondeo::Vigilar() {
    if (!enPedido_) return;
    if (reloj_.elapsed() > limite_) {
        // Un pedido que no termina: se anota y el programa termina (el recorrido sigue en otra corrida).
        Escribir(QStringLiteral("colgado %1\t%2").arg(pedido_).arg(reloj_.elapsed() / 1000));
        std::_Exit(3);
    }
    // Una modal que nadie atiende (una vista previa, una pregunta propia de una ventana) se cierra
    // con su botón, como la cerraría el usuario.
    QWidget* m = QApplication::activeModalWidget();
    if (!m || m->objectName() == QLatin1String("FrmProgreso") || enUso_.contains(m)) {
        modalVista_ = nullptr;
        return;
    }
    if (m != modalVista_) {
        modalVista_ = m;
        modalDesde_ = reloj_.elapsed();
        return;
    }
    if (reloj_.elapsed() - modalDesde_ < 100) return;
    Revisar(m);
    const QString nombre = m->objectName();
    Textos(m, pedido_);
    recorrido_->cerrando = true;
    const QString como = CerrarConSuBoton(m);
    recorrido_->cerrando = false;
    Escribir(QStringLiteral("modal %1\t%2\t%3").arg(pedido_, nombre, como));
    modalVista_ = nullptr;
}

bool Sondeo::Ingresar(const QString& usuario, const QString& clave) {
    // "Cerrar Cesión" y la ventana de ingreso, como el usuario: las ventanas abiertas quedan.
    Pasos(QStringLiteral("mnuCerrarCesion>txtUserName=%1>txtPassword=%2>cmdOk").arg(usuario, clave).split(QLatin1Char('>')), 0, nullptr);
    return basUsuarios::HayIngreso() && Sistema().Usuario.compare(usuario, Qt::CaseInsensitive) == 0;
}

void Sondeo::Cifras(QWidget* w, const QString& p) {
    // Cada cuadro de cifras a la vista que se puede escribir (tipo "N(p,s)" con decimales: un importe,
    // una tasa, una cantidad con decimales): se entra, se selecciona todo con Ctrl+A, se escribe tecla
    // por tecla como un usuario de acá ("1500,00", "1.234,56") o una planilla ("1,234.56"), se deja el
    // cuadro y se mira lo que queda (Formato::LeerCifra); veinte cifras se rechazan con un mensaje o
    // dejan el cuadro como estaba. Un cuadro que lee otro número es una línea "cifra". Un cuadro con
    // un filtro de teclas propio (un QValidator) también. En una ventana de mantenimiento, además, los
    // cuadros de un alta ("Agregar", y después "Cancelar").
    if (!w || !w->isVisible()) return;
    struct Caso {
        const char* teclas;
        const char* valor;   // vacío: se rechaza o no cambia
    };
    static const Caso casos[] = {{"1500,00", "1500"}, {"1.234,56", "1234.56"}, {"1,234.56", "1234.56"}, {"12345678901234567890", ""}};
    static const QRegularExpression numerico(QStringLiteral("^N\\(\\s*-?\\s*\\d+\\s*,\\s*([1-9]\\d*)\\s*-?\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString ventana = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QPointer<QWidget> vive(w);
    // Ctrl+A y después las teclas del caso, una por una (apretada y soltada), mientras el editor viva.
    auto teclear = [](const QPointer<QLineEdit>& e, const Caso& c) {
        if (!e) return;
        QKeyEvent todo(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(e, &todo);
        for (const QChar k : QString::fromLatin1(c.teclas)) {
            if (!e) return;
            QKeyEvent apreta(QEvent::KeyPress, k.unicode(), Qt::NoModifier, QString(k));
            QApplication::sendEvent(e, &apreta);
            QKeyEvent suelta(QEvent::KeyRelease, k.unicode(), Qt::NoModifier, QString(k));
            if (e) QApplication::sendEvent(e, &suelta);
        }
    };
    // Lo que quedó al dejar el cuadro o la celda: la cifra del caso o, si se dijo por qué no, lo que
    // había; veinte cifras, un mensaje o lo que había. Otra cosa es una línea "cifra".
    auto juzgar = [&](const Caso& c, const QString& nombre, const QString& antes, const QString& escrito, const QString& queda, size_t mensajes) {
        const bool dicho = recorrido_->Mostrados().size() > mensajes;
        const Formato::Cifra leida = Formato::LeerCifra(queda);
        const bool bien = *c.valor ? (leida.Bien() && leida.valor == Formato::LeerNumero(QString::fromLatin1(c.valor))) || (dicho && queda == antes)
                                   : dicho || queda == antes;
        if (!bien)
            Escribir(QStringLiteral("cifra %1\t%2\t%3\t\"%4\" quedó \"%5\" (escrito \"%6\")%7")
                         .arg(p, ventana, nombre, QString::fromLatin1(c.teclas), queda, escrito, dicho ? QStringLiteral(" con un mensaje") : QString()));
    };
    std::set<QLineEdit*> escritos;
    const auto escribir = [&] {
        QList<QPointer<QLineEdit>> cuadros;
        for (QLineEdit* t : w->findChildren<QLineEdit*>()) {
            if (!t->isVisibleTo(w) || !t->isEnabled() || t->isReadOnly() || escritos.count(t)) continue;
            if (t->validator() && !qobject_cast<QAbstractSpinBox*>(t->parentWidget()) && escritos.insert(t).second)
                Escribir(QStringLiteral("cifra %1\t%2\t%3\tel cuadro tiene un filtro de teclas propio").arg(p, ventana, NombreCuadro(t)));
            if (numerico.match(t->property("Tag").toString().trimmed()).hasMatch()) cuadros << t;
        }
        if (!cuadros.isEmpty()) Escribir(QStringLiteral("cifras %1\t%2\t%3").arg(p, ventana).arg(cuadros.size()));
        for (const QPointer<QLineEdit>& t : cuadros) {
            if (t) escritos.insert(t.data());
            for (const Caso& c : casos) {
                if (!vive || !t || !t->isVisible() || !t->isEnabled() || t->isReadOnly()) break;
                const QString antes = t->text();
                const size_t mensajes = recorrido_->Mostrados().size();
                // Como el usuario: entra al cuadro (la ventana lee lo escrito al dejarlo), como en la grabación.
                QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(t, &entra);
                if (!t) break;
                teclear(t, c);
                if (!t) break;
                const QString escrito = t->text();
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(t, &sale);
                QCoreApplication::processEvents();
                if (!t) break;
                juzgar(c, NombreCuadro(t), antes, escrito, t->text(), mensajes);
                // El cuadro vuelve a lo que tenía.
                if (t && t->text() != antes) t->setText(antes);
            }
        }
    };
    // Las celdas de cifras de las grillas que se editan: en la primera fila de datos, cada columna de
    // cifras a la vista (dato "N(p,s)" con decimales) cuya celda se abre con F2 recibe lo mismo, tecla por
    // tecla en su editor, y Enter; se mira lo que la celda queda (una línea "cifra" con la grilla y el
    // título de la columna si es otro número). Una columna a la vista que muestra cifras con decimales y se
    // edita sin ser de cifras (sin la edición común) también es una línea "cifra".
    std::set<std::pair<Grilla*, int>> probadas;
    const auto celdas = [&] {
        int cuantas = 0;
        for (const QPointer<Grilla> g : w->findChildren<Grilla*>()) {
            if (!vive) return;
            if (!g || !g->isVisibleTo(w) || !g->isEnabled() || g->Editable() == Grilla::NoEditable) continue;
            const int fila = g->FixedRows();
            if (fila < 1 || fila >= g->Rows()) continue;
            for (int col = 0; g && col < g->Cols(); ++col) {
                if (g->ColHidden(col) || g->ColWidth(col) == 0 || g->ColDataType(col) == Grilla::Booleano ||
                    !g->ColComboList(col).isEmpty() || !g->ColEditMask(col).isEmpty() || probadas.count({g.data(), col}))
                    continue;
                const bool deCifras = g->ColumnaDeCifras(col);
                static const QRegularExpression conDecimales(QStringLiteral("^-?[0-9][0-9,]*\\.[0-9]+$"));
                if (!deCifras && !conDecimales.match(g->TextMatrix(fila, col).trimmed()).hasMatch()) continue;
                if (deCifras && !numerico.match(g->ColData(col).toString().trimmed()).hasMatch()) continue;
                const QString celda = QStringLiteral("%1 [%2]").arg(NombreCuadro(g), g->TextMatrix(0, col));
                const auto abrir = [&]() -> QLineEdit* {
                    g->Select(fila, col);
                    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
                    QApplication::sendEvent(g, &f2);
                    return g && g->Editando() ? qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex())) : nullptr;
                };
                const auto cerrar = [&](QLineEdit* e) {
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                    if (e) QApplication::sendEvent(e, &enter);
                    QCoreApplication::processEvents();
                    QCoreApplication::processEvents();
                };
                if (!deCifras) {
                    QLineEdit* e = abrir();
                    if (!e) continue;
                    probadas.insert({g.data(), col});
                    Escribir(QStringLiteral("cifra %1\t%2\t%3\tla celda de cifras no tiene la edición común de las cifras").arg(p, ventana, celda));
                    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(e, &esc);
                    QCoreApplication::processEvents();
                    continue;
                }
                probadas.insert({g.data(), col});
                ++cuantas;
                for (const Caso& c : casos) {
                    if (!vive || !g) return;
                    const QString antes = g->TextMatrix(fila, col);
                    const size_t mensajes = recorrido_->Mostrados().size();
                    QPointer<QLineEdit> e = abrir();
                    if (!e) break;
                    teclear(e, c);
                    const QString escrito = e ? e->text() : QString();
                    cerrar(e);
                    if (!vive || !g) return;
                    if (g->Editando()) cerrar(qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex())));
                    juzgar(c, celda, antes, escrito, g->TextMatrix(fila, col), mensajes);
                    // La celda vuelve a lo que tenía.
                    if (g && g->TextMatrix(fila, col) != antes) g->SetTextMatrix(fila, col, antes);
                }
            }
        }
        if (cuantas > 0) Escribir(QStringLiteral("celdas %1\t%2\t%3").arg(p, ventana).arg(cuantas));
    };
    escribir();
    if (!vive) return;
    celdas();
    if (!vive) return;
    // Los cuadros de un alta de una ventana de mantenimiento, que en la consulta están apagados.
    if (QAbstractButton* agregar = BotonRotulado(w, {QStringLiteral("Agregar")}); agregar && agregar->objectName() == QLatin1String("CmdABM")) {
        agregar->click();
        QCoreApplication::processEvents();
        if (!vive) return;
        escribir();
        if (!vive) return;
        celdas();
        if (!vive) return;
        // Se cancela el alta, contestando que sí a lo que pregunte.
        if (QAbstractButton* cancelar = BotonRotulado(w, {QStringLiteral("Cancelar")})) {
            const bool afirmaba = recorrido_->afirmar;
            recorrido_->afirmar = true;
            cancelar->click();
            QCoreApplication::processEvents();
            recorrido_->afirmar = afirmaba;
        }
    }
}

void Sondeo::Paso(const Tarea& t) {
    const QString& p = t.pedido;
    Empezar(p);
    Guion(t);
    const QList<QWidget*> antes = Abiertas();
    Abrir(p, false);
    for (QWidget* w : Abiertas())
        if (!antes.contains(w)) {
            Revisar(w);
            if (!t.palabra && cifras_) Cifras(w, p);
        }
    PreguntasNoListadas(t);
    CerrarNuevas(antes, p);
    Terminar(p);
    Quitar();
}

QString Sondeo::AccionGrabar(QWidget* w) {
    // La grabación de la ventana: en una de mantenimiento, "Editar", un cambio en el primer texto que
    // se puede cambiar y "Grabar"; en las demás, su "Grabar" (o "Guardar") tal como se abrió; sin
    // nada de eso, un alta vacía ("Agregar" y "Grabar" sin datos, que se niega con su mensaje).
    static const QStringList grabar{QStringLiteral("Grabar"), QStringLiteral("Guardar")};
    QStringList como;
    auto pulsar = [&como](QAbstractButton* b) {
        como << QStringLiteral("%1 %2").arg(b->objectName(), Rotulo(b->text()));
        b->click();
        QCoreApplication::processEvents();
    };
    if (QAbstractButton* e = BotonRotulado(w, {QStringLiteral("Editar")})) {
        pulsar(e);
        for (QLineEdit* t : w->findChildren<QLineEdit*>()) {
            const QString tipo = t->property("Tag").toString().trimmed().toUpper();
            if (!t->isVisibleTo(w) || !t->isEnabled() || t->isReadOnly() || t->text().trimmed().isEmpty() ||
                !tipo.startsWith(QLatin1String("C(")) || t->property("Index").toInt() == 0)
                continue;
            // Como el usuario: entra al cuadro, escribe y sale (la ventana toma el valor al dejarlo).
            const QString texto = t->text();
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason), sale(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(t, &entra);
            t->setText(texto.size() < t->maxLength() ? texto + QLatin1Char('.') : texto.left(texto.size() - 1) + QLatin1Char('.'));
            QApplication::sendEvent(t, &sale);
            como << t->property("dataField").toString();
            break;
        }
    } else if (!BotonRotulado(w, grabar)) {
        if (QAbstractButton* a = BotonRotulado(w, {QStringLiteral("Agregar")})) pulsar(a);
    }
    if (QAbstractButton* g = BotonRotulado(w, grabar)) pulsar(g);
    return como.join(QStringLiteral(", "));
}

void Sondeo::Empezar(const QString& p) {
    Escribir(QStringLiteral("empieza %1").arg(p));
    pedido_ = p;
    recorrido_ = std::make_shared<DialogosRecorrido>();
    recorrido_->afirmar = afirmar_;
    Dialogos::Instalar(recorrido_);
    registros_ = TamanosRegistro();
    reloj_.restart();
    enPedido_ = true;
}

void Sondeo::Terminar(const QString& p) {
    enPedido_ = false;
    // Nada queda con el candado de escritura tomado al terminar un pedido.
    if (Dialogos::HayTransaccionAbierta()) Escribir(QStringLiteral("transaccion %1").arg(p));
    DialogosDe(p);
    RegistrosNuevos(registros_, p);
    Escribir(QStringLiteral("termina %1\t%2").arg(p).arg(reloj_.elapsed()));
}

QWidget* Sondeo::Abierta(const QList<QWidget*>& antes) const {
    // La que se abrió (una hija o una ventana suelta) o, si ya estaba abierta, la hija activa.
    const QList<QWidget*> ahora = Abiertas();
    for (qsizetype i = ahora.size() - 1; i >= 0; --i)
        if (!antes.contains(ahora[i])) return ahora[i];
    QMdiSubWindow* sub = m_->Area()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

QString Sondeo::DerechoDe(const Tarea& t, QWidget* w) {
    // El ítem del menú cuyo derecho gobierna la palabra o la ventana (vacío: solo ADMIN).
    if (t.palabra) return t.palabra->item;
    const QString nombre = w ? w->objectName() : QString();
    if (const MDIMenu::ItemMenu* it = MDIMenu::ItemDeVentana(nombre)) return QString::fromUtf8(it->nombre);
    if (const QString* d = Registro::DerechosVentanas().Buscar(nombre)) return *d;
    return QString();
}

void Sondeo::Intento(const Tarea& t, QWidget* w) {
    // Graba en la ventana (o corre la palabra en la caja de comandos) y anota el usuario, el derecho que
    // la gobierna, si su perfil lo permite en este momento y qué bases se escribieron.
    const auto contadores = Contadores();
    const Sonda::MarcaComprobantes marca = Sonda::MarcarComprobantes();
    QString como;
    QString item;
    if (t.ventana) {
        como = AccionGrabar(w);
        item = DerechoDe(t, w);
    } else {
        Guion(t);
        const QStringList pasos = t.pedido.split(QLatin1Char('>'), Qt::SkipEmptyParts);
        Pasos(pasos, 1, w);
        como = pasos.mid(1).join(QLatin1Char('>'));
        item = DerechoDe(t, w);
    }
    Anotar(t.pedido, item, contadores, como, marca);
}

void Sondeo::Anotar(const QString& pedido, const QString& item, const std::map<QString, quint32>& contadores, const QString& como,
                    const Sonda::MarcaComprobantes& marca) {
    bool permitido = basUsuarios::EsAdministrador();
    if (!permitido && !item.isEmpty()) permitido = basUsuarios::AccesoMenu(item) && Sistema().TieneAcceso(item);
    Escribir(QStringLiteral("grabar %1\t%2\t%3\t%4\t%5\t%6")
                 .arg(pedido, Sistema().Usuario, item.isEmpty() ? QStringLiteral("-") : item)
                 .arg(permitido ? 1 : 0)
                 .arg(Cambiadas(contadores, Contadores()), como));
    // Lo que la grabación escribió incompleto (un comprobante sin renglones, una fila sin parte).
    for (const QString& f : Sonda::ComprobantesIncompletos(marca)) Escribir(QStringLiteral("comprobante %1\t%2\t%3").arg(pedido, Sistema().Usuario, f));
}

void Sondeo::Pulsar(const Tarea& t, QWidget* w, const QString& boton) {
    // Un botón más de la ventana (importar, generar, aplicar, borrar, procesar...), pulsado por el
    // usuario que ingresó en la ventana que abrió ADMIN, con su propio pedido; lo que se abrió desde
    // él se cierra antes de contar las bases escritas.
    const QString p = t.pedido + QLatin1Char('>') + boton;
    Empezar(p);
    if (!w) {
        Escribir(QStringLiteral("sin_ventana %1").arg(p));
    } else {
        const QString item = DerechoDe(t, w);
        const auto contadores = Contadores();
        const Sonda::MarcaComprobantes marca = Sonda::MarcarComprobantes();
        const QList<QWidget*> antes = Abiertas();
        Pasos({t.pedido, boton}, 1, w);
        CerrarNuevas(antes, p);
        Anotar(p, item, contadores, boton, marca);
    }
    Terminar(p);
}

bool Sondeo::TieneGrabar(QWidget* w) {
    return w && BotonRotulado(w, {QStringLiteral("Grabar"), QStringLiteral("Guardar"), QStringLiteral("Editar"), QStringLiteral("Agregar")});
}

void Sondeo::Grabar(const QList<Tarea>& tareas) {
    const QString admin = Sistema().Usuario;
    const QString claveAdmin = basDemostracion::ClaveDemostracion();
    // Primero ADMIN, ventana por ventana: las que tienen con qué grabar graban una vez (así se sabe si
    // la grabación escribe).
    QList<Tarea> objetivos;
    for (const Tarea& t : tareas) {
        if (!t.ventana) {
            objetivos << t;
            continue;
        }
        Empezar(t.pedido);
        const QList<QWidget*> antes = Abiertas();
        Pasos({t.pedido}, 0, nullptr);
        QWidget* w = Abierta(antes);
        // Los demás botones (importar, generar, aplicar, borrar...) los pulsa solo el usuario.
        const QStringList botones = Pulsables(w);
        const bool graba = TieneGrabar(w);
        if (graba) {
            Intento(t, w);
            conGrabar_.insert(t.pedido);
        }
        if (graba || !botones.isEmpty()) {
            objetivos << t;
            pulsables_[t.pedido] = botones;
        } else {
            Escribir(QStringLiteral("sin_grabar %1\t%2\t%3").arg(t.pedido, w ? w->objectName() : QStringLiteral("-"), w ? Botones(w) : QString()));
        }
        Terminar(t.pedido);
        Quitar();
    }
    // Después ADMIN abre todas (las palabras y los comandos, en una caja de comandos), ingresa el usuario
    // del recorrido ("Cerrar Cesión": las ventanas quedan abiertas) y graba en cada una. Cada ingreso
    // verifica una clave: se hacen dos en toda la parte.
    std::vector<std::pair<Tarea, QPointer<QWidget>>> abiertas;
    for (const Tarea& t : objetivos) {
        Empezar(t.pedido);
        const QList<QWidget*> antes = Abiertas();
        Pasos({t.pedido.section(QLatin1Char('>'), 0, 0)}, 0, nullptr);
        abiertas.emplace_back(t, Abierta(antes));
        Terminar(t.pedido);
    }
    const QString ingreso = QStringLiteral("ingreso %1").arg(usuario_);
    Empezar(ingreso);
    const bool ingresado = Ingresar(usuario_, clave_);
    Terminar(ingreso);
    if (!ingresado) {
        Escribir(QStringLiteral("ingreso %1\t%2").arg(ingreso, usuario_));
        return;
    }
    afirmar_ = true;
    for (auto& [t, w] : abiertas) {
        if (!t.ventana || conGrabar_.count(t.pedido)) {
            Empezar(t.pedido);
            // La ventana pudo cerrarse sola al cambiar el usuario.
            if (w) Intento(t, w);
            else Escribir(QStringLiteral("sin_ventana %1").arg(t.pedido));
            Terminar(t.pedido);
        }
        for (const QString& b : pulsables_[t.pedido]) Pulsar(t, w, b);
    }
    // Y sale de cada una con su propio botón, como el usuario (con el ratón): salir no escribe nada y
    // lo puede cualquiera, tenga o no el derecho de la ventana.
    std::set<QWidget*> salidas;
    for (auto& [t, w] : abiertas)
        if (w && w->isVisible() && salidas.insert(w.data()).second) Salida(t, w);
    afirmar_ = false;
    const QString vuelta = QStringLiteral("ingreso %1").arg(admin);
    Empezar(vuelta);
    if (!Ingresar(admin, claveAdmin)) Escribir(QStringLiteral("ingreso %1\t%2").arg(vuelta, admin));
    Terminar(vuelta);
    Quitar();
}

void Sondeo::Recorrer(const QString& recorrido, const QStringList& abrir) {
    Listas();
    for (const QString& n : Registro::Ventanas().Nombres()) Escribir(QStringLiteral("ventana %1").arg(n));
    const QString clase = recorrido.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    // "k/n": la parte k de n (las tareas k, k+n, k+2n...), para repartir el recorrido entre procesos.
    int parte = 1, partes = 1;
    static const QRegularExpression reparto(QStringLiteral("^(\\d+)/(\\d+)$"));
    const QRegularExpressionMatch r = reparto.match(recorrido.section(QLatin1Char(':'), 1).trimmed());
    if (r.hasMatch() && r.captured(2).toInt() > 0) {
        partes = r.captured(2).toInt();
        parte = qBound(1, r.captured(1).toInt(), partes);
    }
    if (const int segundos = qEnvironmentVariableIntValue("ERP_SONDA_LIMITE"); segundos > 0) limite_ = qint64(segundos) * 1000;
    carpeta_ = QFileInfo(archivo_).absolutePath();
    usuario_ = Sistema().Usuario;
    clave_ = basDemostracion::ClaveDemostracion();
    // El usuario del recorrido de grabar: ERP_SONDA_USUARIO=USUARIO/clave.
    const QString otro = qEnvironmentVariable("ERP_SONDA_USUARIO");
    const bool grabar = clase == QLatin1String("grabar");
    cifras_ = clase == QLatin1String("menu") || clase == QLatin1String("ventanas");
    if (grabar) {
        usuario_ = otro.section(QLatin1Char('/'), 0, 0).trimmed();
        clave_ = otro.section(QLatin1Char('/'), 1);
    }
    QList<Tarea> tareas;
    const QList<Tarea> todas = Tareas(clase);
    for (qsizetype i = parte - 1; i < todas.size(); i += partes) tareas << todas[i];
    for (const QString& p : abrir)
        if (!p.trimmed().isEmpty()) tareas << Tarea{p.trimmed()};
    // ERP_SONDA_DESDE: sigue después de ese pedido (el que colgó o cerró el programa en la corrida anterior).
    const QString desde = qEnvironmentVariable("ERP_SONDA_DESDE");
    if (!desde.isEmpty())
        for (qsizetype i = 0; i < tareas.size(); ++i)
            if (tareas[i].pedido == desde) {
                tareas = tareas.mid(i + 1);
                break;
            }
    QTimer vigia;
    vigia.setInterval(50);
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [this] { Vigilar(); });
    vigia.start();
    if (grabar) Grabar(tareas);
    else
        for (const Tarea& t : tareas) {
            if (clase == QLatin1String("botones")) BotonesDe(t);
            else Paso(t);
        }
    vigia.stop();
    Escribir(QStringLiteral("usuario %1").arg(Sistema().Usuario));
    // "Salir", el último ítem del menú, termina el programa como lo haría el usuario.
    Escribir(QStringLiteral("fin"));
    if (clase == QLatin1String("menu") && parte == partes)
        if (QAction* a = m_->Accion(QStringLiteral("mnuSalir"))) {
            const QPointer<MDIMenu> principal(m_);
            a->trigger();
            QCoreApplication::processEvents();
            Escribir(principal && principal->isVisible() ? QStringLiteral("salir abierta") : QStringLiteral("salir"));
        }
}

} // namespace

namespace Sonda {

void FijarDia() {
    const QDate hoy = QDate::fromString(qEnvironmentVariable("ERP_SONDA_HOY"), QStringLiteral("dd/MM/yyyy"));
    if (!hoy.isValid()) return;
    auto desde = std::make_shared<QElapsedTimer>();
    desde->start();
    const QDateTime inicio(hoy, QTime(10, 0));
    Entorno::SetReloj([desde, inicio] { return inicio.addMSecs(desde->elapsed()); });
}

void Correr(MDIMenu* principal, const QString& archivo, const QStringList& abrir) {
    {
        Sondeo s(principal, archivo);
        const QString recorrido = qEnvironmentVariable("ERP_SONDA_RECORRIDO");
        if (recorrido.trimmed().isEmpty()) s.Pedidos(abrir);
        else s.Recorrer(recorrido, abrir);
    }
    QCoreApplication::exit(0);
}

} // namespace Sonda

// El control de lo que escribe una grabación del recorrido (core/principal/SondaComprobantes.h).
namespace Sonda {
namespace {

qint64 MayorId(const QString& sql) {
    const Recordset r = basConexiones::GetRs(sql);
    return r.RecordCount() > 0 ? r.Valor(0).toLongLong() : 0;
}

// "tipo 1, 0001-00000030": el tipo y el número del comprobante como los imprime la caja.
QString Numero(const Recordset& r) {
    return QStringLiteral("tipo %1, %2-%3")
        .arg(r.Valor(QStringLiteral("TipoComprobanteId")).toLongLong())
        .arg(r.Valor(QStringLiteral("Prefijo")).toLongLong(), 4, 10, QLatin1Char('0'))
        .arg(r.Valor(QStringLiteral("Nro")).toLongLong(), 8, 10, QLatin1Char('0'));
}

} // namespace

MarcaComprobantes MarcarComprobantes() {
    MarcaComprobantes m;
    try {
        m.movCaja = MayorId(QStringLiteral("SELECT COALESCE(MAX(MovCajaId), 0) FROM MovCaja"));
        m.ctaCte = MayorId(QStringLiteral("SELECT COALESCE(MAX(CtaCteId), 0) FROM CtaCte"));
    } catch (const ErrorErp& e) {
        m.falla = e.Description;
    }
    return m;
}

QStringList ComprobantesIncompletos(const MarcaComprobantes& desde) {
    QStringList fallas;
    if (!desde.falla.isEmpty()) return {QStringLiteral("no se pudo leer lo grabado: ") + desde.falla};
    try {
        Recordset sinRenglones = basConexiones::GetRs(
            QStringLiteral("SELECT m.MovCajaId, m.TipoComprobanteId, m.Prefijo, m.Nro, COALESCE(m.ClienteId, 0) AS Parte FROM MovCaja m "
                           "WHERE m.MovCajaId > ? AND NOT EXISTS (SELECT 1 FROM MovCajaDetalle d WHERE d.MovCajaId = m.MovCajaId) "
                           "ORDER BY m.MovCajaId"),
            {desde.movCaja});
        for (; !sinRenglones.Eof(); sinRenglones.MoveNext())
            fallas << QStringLiteral("comprobante de caja %1 (%2) sin renglones%3")
                          .arg(sinRenglones.Valor(QStringLiteral("MovCajaId")).toLongLong())
                          .arg(Numero(sinRenglones),
                               sinRenglones.Valor(QStringLiteral("Parte")).toLongLong() == 0 ? QStringLiteral(" ni parte") : QString());
        // El número de asiento del comprobante es MovCaja.AsientoId; sus renglones, los de Asientos con ese NroAsiento.
        Recordset sinAsiento = basConexiones::GetRs(
            QStringLiteral("SELECT m.MovCajaId, m.TipoComprobanteId, m.Prefijo, m.Nro, m.AsientoId FROM MovCaja m "
                           "WHERE m.MovCajaId > ? AND (COALESCE(m.Debe, 0) <> 0 OR COALESCE(m.Haber, 0) <> 0) "
                           "AND NOT EXISTS (SELECT 1 FROM Asientos a WHERE a.NroAsiento = m.AsientoId) ORDER BY m.MovCajaId"),
            {desde.movCaja});
        for (; !sinAsiento.Eof(); sinAsiento.MoveNext())
            fallas << QStringLiteral("comprobante de caja %1 (%2) con importe y sin asiento (número %3)")
                          .arg(sinAsiento.Valor(QStringLiteral("MovCajaId")).toLongLong())
                          .arg(Numero(sinAsiento))
                          .arg(sinAsiento.Valor(QStringLiteral("AsientoId")).toLongLong());
        Recordset sinParte = basConexiones::GetRs(
            QStringLiteral("SELECT CtaCteId, TipoComprobanteId, Prefijo, Nro FROM CtaCte WHERE CtaCteId > ? AND COALESCE(ClienteId, 0) = 0 "
                           "ORDER BY CtaCteId"),
            {desde.ctaCte});
        for (; !sinParte.Eof(); sinParte.MoveNext())
            fallas << QStringLiteral("fila de cuenta corriente %1 (%2) sin parte")
                          .arg(sinParte.Valor(QStringLiteral("CtaCteId")).toLongLong())
                          .arg(Numero(sinParte));
    } catch (const ErrorErp& e) {
        fallas << QStringLiteral("no se pudo leer lo grabado: ") + e.Description;
    }
    return fallas;
}

} // namespace Sonda
