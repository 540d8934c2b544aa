#include "closing/FrmProyecciones.h"
#include "closing/basProyecciones.h"
#include "core/ayudas/Progreso.h"
#include "core/ayudas/basFuncionesExcel.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/Recordset.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmProyecciones"), QStringLiteral("mnuProyectosFinancieros"),
                                           QStringLiteral("No tiene permiso para abrir los Proyectos Financieros"),
                                           [] { return new FrmProyecciones(); });
}

namespace {

int PxProy(int twips) { return twips / 15; }
void UbicarProy(QWidget* w, int izq, int arriba, int ancho, int alto) {
    w->setGeometry(PxProy(izq), PxProy(arriba), PxProy(ancho), PxProy(alto));
}

constexpr int AnchoVentana = 11700, AltoVentana = 9180;
constexpr int AltoCtaCte = 1365, AltoGrillaCtaCte = 1005;
const QColor ColorSubtotal(255, 0, 0);

QString TextoImporte(const Importe& i) { return Formato::Numero(i); }

// El importe de una celda, leído entero (vacío = 0); una que no es una cifra no se cuenta como 0 ni se
// saltea: los totales no se arman y se dice cuál es.
Importe ImporteCeldaProyeccion(Grilla& g, int fila, int col) {
    const Formato::Cifra c = Formato::LeerCifra(g.TextMatrix(fila, col));
    if (!c.Bien())
        throw ErrorErp::Negocio(c.Aviso(QStringLiteral("El importe de la fila %1, columna \"%2\"").arg(fila).arg(g.TextMatrix(0, col).trimmed())));
    return c.valor;
}

} // namespace

FrmProyecciones::FrmProyecciones(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(QStringLiteral("FrmProyecciones"));
        setWindowTitle(QStringLiteral("Proyecto Financiero"));
        setAttribute(Qt::WA_DeleteOnClose);
        const char* const titulos[] = {"Flujo de Fondos", "Estado de Cuentas Corrientes",
                                       "Vencimientos en Cuentas Bancarias, Cartera de Cheques y Saldo de Cajas", "Proyecciones"};
        const int arriba[] = {60, 1020, 2445, 6825}, alto[] = {900, AltoCtaCte, 4320, 2235};
        for (int i = 0; i < 4; ++i) {
            fra[size_t(i)] = new QGroupBox(QString::fromUtf8(titulos[i]), this);
            fra[size_t(i)]->setObjectName(QStringLiteral("fra"));
            fra[size_t(i)]->setProperty("Index", i);
            UbicarProy(fra[size_t(i)], 120, arriba[i], AnchoVentana - 240, alto[i]);
        }
        auto etiqueta = [](const QString& t, QWidget* padre, int izq, int arr, int ancho) {
            auto* l = new QLabel(t, padre);
            UbicarProy(l, izq, arr, ancho, 315);
            return l;
        };
        auto fecha = [](QWidget* padre, int indice, int izq, int arr) {
            auto* d = new QDateEdit(padre);
            d->setObjectName(QStringLiteral("DtpData"));
            d->setProperty("Index", indice);
            d->setDisplayFormat(Formato::FechaCorta);
            d->setCalendarPopup(true);
            d->setDate(Entorno::Ahora().date());
            UbicarProy(d, izq, arr, 1400, 330);
            return d;
        };
        // Marco 0: el rango y los botones.
        etiqueta(QStringLiteral("Fecha Inicio Consulta"), fra[0], 100, 360, 1900);
        DtpData[0] = fecha(fra[0], 0, 2050, 345);
        etiqueta(QStringLiteral("Periodos"), fra[0], 3550, 360, 750);
        Cmb = new QComboBox(fra[0]);
        Cmb->setObjectName(QStringLiteral("Cmb"));
        Cmb->addItems({QStringLiteral("Diario"), QStringLiteral("Semanal"), QStringLiteral("Mensual")});
        Cmb->setCurrentIndex(0);
        UbicarProy(Cmb, 4300, 345, 1150, 330);
        etiqueta(QStringLiteral("Fecha Fin Consulta"), fra[0], 5550, 360, 1700);
        DtpData[1] = fecha(fra[0], 1, 7300, 345);
        // El rango propuesto es el mes que empieza hoy: con las dos fechas en hoy la primera
        // consulta de la ventana recién abierta sería "Periodo incorrecto" (el inicio debe ser
        // anterior al fin).
        DtpData[1]->setDate(Entorno::Ahora().date().addMonths(1));
        auto boton = [this](int indice, const QString& texto, QWidget* padre, int izq, int arr, int ancho) {
            auto* b = new QPushButton(texto, padre);
            b->setObjectName(QStringLiteral("Cmd"));
            b->setProperty("Index", indice);
            UbicarProy(b, izq, arr, ancho, 405);
            connect(b, &QPushButton::clicked, this, [this, indice] { Cmd_Click(indice); });
            Cmd[size_t(indice)] = b;
        };
        boton(0, QStringLiteral("Consultar"), fra[0], 8800, 300, 1250);
        boton(3, QStringLiteral("Exportar"), fra[0], 10100, 300, 1250);

        auto grilla = [](const char* nombre, QWidget* padre, int izq, int arr, int ancho, int alto) {
            auto* g = new Grilla(padre);
            g->setObjectName(QString::fromLatin1(nombre));
            UbicarProy(g, izq, arr, ancho, alto);
            g->SetRows(1);
            g->SetCols(1);
            return g;
        };
        const int anchoGrilla = AnchoVentana - 480;
        fgrcc = grilla("fgrcc", fra[1], 120, 240, anchoGrilla - 120, AltoGrillaCtaCte);
        fgrchp = grilla("fgrchp", fra[2], 120, 240, anchoGrilla - 120, 1560);
        etiqueta(QStringLiteral("Cartera de Cheques"), fra[2], 120, 1860, 2500);
        fgrch3 = grilla("fgrch3", fra[2], 120, 2160, anchoGrilla - 120, 660);
        etiqueta(QStringLiteral("Saldo de Cajas al"), fra[2], 120, 2910, 1500);
        DtpData[2] = fecha(fra[2], 2, 1700, 2895);
        DtpData[2]->setEnabled(false);
        fgrcaja = grilla("fgrcaja", fra[2], 120, 3270, anchoGrilla - 120, 960);
        fgrProy = grilla("fgrProy", fra[3], 120, 240, anchoGrilla - 120, 1440);
        boton(1, QStringLiteral("Agregar Proyección"), fra[3], 120, 1740, 2200);

        fra[1]->installEventFilter(this);
        resize(PxProy(AnchoVentana), PxProy(AltoVentana));
    }
    ERP_MANEJAR(QStringLiteral("FrmProyecciones.Form_Load"))
}

void FrmProyecciones::Cmd_Click(int indice) {
    try {
        switch (indice) {
        case 0: Consultar(); break;
        case 1:
            // "Proyectos" como ventana hija, sin esperar a que se cierre.
            if (MDIMenu* principal = MDIMenu::Principal()) principal->MostrarVentana(QStringLiteral("FrmProyectos"));
            else if (QWidget* w = MDIMenu::VentanaSuelta(QStringLiteral("FrmProyectos"))) w->show();
            break;
        case 3: Exportar(); break;
        default: break;
        }
    }
    ERP_MANEJAR(QStringLiteral("FrmProyecciones.Cmd_Click"))
}

void FrmProyecciones::fra_DblClick(int indice) {
    try {
        if (indice != 1) return;
        agrandado_ = !agrandado_;
        const int altoMarco = agrandado_ ? AltoVentana - 500 - 1020 : AltoCtaCte;
        const int altoGrilla = agrandado_ ? altoMarco - 1000 : AltoGrillaCtaCte;
        fra[1]->resize(fra[1]->width(), PxProy(altoMarco));
        fgrcc->resize(fgrcc->width(), PxProy(altoGrilla));
        if (agrandado_) fra[1]->raise();
    }
    ERP_MANEJAR(QStringLiteral("FrmProyecciones.fra_DblClick"))
}

bool FrmProyecciones::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == fra[1] && ev->type() == QEvent::MouseButtonDblClick) {
        fra_DblClick(1);
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmProyecciones::Cargar(Grilla& g, Recordset& rs, const basProyecciones::Consulta& c) {
    g.SetRedraw(false);
    const int cols = int(c.titulos.size());
    g.SetRows(1);
    g.SetCols(cols);
    for (int i = 0; i < cols; ++i) {
        g.SetTextMatrix(0, i, c.titulos.at(i));
        if (i >= c.columnasTexto) g.SetColAlignment(i, Grilla::DerechaCentro);
    }
    int fila = 1;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++fila) {
        g.SetRows(fila + 1);
        for (int i = 0; i < cols; ++i) {
            const QVariant v = rs.Valor(i);
            if (i < c.columnasTexto) g.SetTextMatrix(fila, i, Formato::Texto(v).trimmed());
            else g.SetTextMatrix(fila, i, v.isNull() ? QString() : TextoImporte(Importe::Desde(v).Centavos()));
        }
    }
    g.SetRedraw(true);
}

void FrmProyecciones::Consultar() {
    const auto q = basProyecciones::Armar(DtpData[0]->date(), DtpData[1]->date(), basProyecciones::Corte(Cmb->currentIndex()));
    Recordset cc, bancos, cheques, cajas, proyectos;
    const bool completo = Progreso::Correr(QStringLiteral("Proyecto Financiero"), [&](Progreso& p) {
        p.Texto(QStringLiteral("Leyendo cuentas corrientes..."));
        cc = p.Leer(q.ctacte.sql, q.ctacte.valores);
        p.Texto(QStringLiteral("Leyendo cuentas bancarias..."));
        bancos = p.Leer(q.bancos.sql, q.bancos.valores);
        p.Texto(QStringLiteral("Leyendo cartera de cheques..."));
        cheques = p.Leer(q.cheques.sql, q.cheques.valores);
        p.Texto(QStringLiteral("Leyendo saldos de cajas..."));
        cajas = p.Leer(q.cajas.sql, q.cajas.valores);
        p.Texto(QStringLiteral("Leyendo proyecciones..."));
        proyectos = p.Leer(q.proyectos.sql, q.proyectos.valores);
    });
    if (!completo) return;   // cancelado: las grillas quedan como estaban

    Cargar(*fgrcc, cc, q.ctacte);
    fgrcc->SetColHidden(0, true);
    fgrcc->SetColWidth(1, 2000);
    fgrcc->SetColWidth(2, 1000);
    fgrcc->SetColWidth(3, 2000);
    for (int i = q.ctacte.columnasTexto; i < fgrcc->Cols(); ++i) fgrcc->SetColWidth(i, 1500);
    SubtotalesCtaCte();

    Cargar(*fgrchp, bancos, q.bancos);
    fgrchp->SetColWidth(0, 1500);
    fgrchp->SetColWidth(1, 3000);
    TotalesBancos();
    for (int i = q.bancos.columnasTexto; i < fgrchp->Cols(); ++i) fgrchp->SetColWidth(i, 1500);

    Cargar(*fgrch3, cheques, q.cheques);
    fgrch3->SetColWidth(0, 3000);
    for (int i = 1; i < fgrch3->Cols(); ++i) fgrch3->SetColWidth(i, 1500);

    Cargar(*fgrcaja, cajas, q.cajas);
    fgrcaja->SetColWidth(0, 1200);
    fgrcaja->SetColWidth(1, 3000);
    fgrcaja->SetColWidth(2, 1500);
    DtpData[2]->setDate(DtpData[0]->date());

    Cargar(*fgrProy, proyectos, q.proyectos);
    fgrProy->SetColWidth(0, 3000);
    for (int i = 1; i < fgrProy->Cols(); ++i) fgrProy->SetColWidth(i, 1500);
}

void FrmProyecciones::SubtotalesCtaCte() {
    // Una fila "Total <categoría>" debajo de cada categoría, con la suma de cada columna de importes.
    Grilla& g = *fgrcc;
    const int primera = 4;
    g.SetRedraw(false);
    int fila = 1;
    while (fila < g.Rows()) {
        const QString categoria = g.TextMatrix(fila, 1);
        const QString id = g.TextMatrix(fila, 0);
        std::vector<Importe> sumas(size_t(std::max(0, g.Cols() - primera)));
        int f = fila;
        for (; f < g.Rows() && g.TextMatrix(f, 1) == categoria && g.TextMatrix(f, 0) == id; ++f)
            for (int c = primera; c < g.Cols(); ++c) sumas[size_t(c - primera)] += ImporteCeldaProyeccion(g, f, c);
        QStringList textos;
        for (int c = 0; c < g.Cols(); ++c) textos << QString();
        g.AddItem(QString(), f);
        g.SetTextMatrix(f, 0, id);
        g.SetTextMatrix(f, 1, QStringLiteral("Total ") + categoria);
        for (int c = primera; c < g.Cols(); ++c) g.SetTextMatrix(f, c, TextoImporte(sumas[size_t(c - primera)]));
        g.SetRangoBackColor(f, 0, f, g.Cols() - 1, ColorSubtotal);
        g.SetRangoFontBold(f, 0, f, g.Cols() - 1, true);
        g.SetIsSubtotal(f, true);
        fila = f + 1;
    }
    g.SetRedraw(true);
}

void FrmProyecciones::TotalesBancos() {
    Grilla& g = *fgrchp;
    const int primera = 2;
    const int total = g.Cols();
    g.SetCols(total + 1);
    g.SetTextMatrix(0, total, QStringLiteral("TOTAL X CTA"));
    g.SetColAlignment(total, Grilla::DerechaCentro);
    const int filas = g.Rows();
    g.SetRows(filas + 1);
    g.SetTextMatrix(filas, 0, QStringLiteral("TOTAL POR PERIODO"));
    std::vector<Importe> columnas(size_t(total - primera));
    Importe general;
    for (int f = 1; f < filas; ++f) {
        Importe fila;
        for (int c = primera; c < total; ++c) {
            if (g.TextMatrix(f, c).trimmed().isEmpty()) continue;   // una celda vacía no suma
            const Importe i = ImporteCeldaProyeccion(g, f, c);
            fila += i;
            columnas[size_t(c - primera)] += i;
        }
        g.SetTextMatrix(f, total, TextoImporte(fila));
        general += fila;
    }
    for (int c = primera; c < total; ++c) g.SetTextMatrix(filas, c, TextoImporte(columnas[size_t(c - primera)]));
    g.SetTextMatrix(filas, total, TextoImporte(general));
    g.SetRangoFontBold(filas, 0, filas, total, true);
}

void FrmProyecciones::Exportar() {
    basFunciones::ExportarGrillasExcel(QStringLiteral("Cuenta Corriente"), fgrcc, QStringLiteral("Cheques Propios"), fgrchp,
                                       QStringLiteral("Cheques 3"), fgrch3, QStringLiteral("Caja"), fgrcaja,
                                       QStringLiteral("Proyeccion"), fgrProy);
}
