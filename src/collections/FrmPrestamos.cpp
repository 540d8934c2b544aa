/*
 * Offers two loan windows: a calculator that builds the instalment table for typed figures, and a
 * settlement window that works out the next instalment of each outstanding loan and stores it.
 * Both leave the French-system arithmetic to basPrestamos and show the result in a Grilla whose
 * row 0 holds the headings. In the settlement window the grid is the only state between steps:
 * Calcular fills it from the database, and Grabar parses the cell texts back by column number and
 * inserts them as new CreditoDetalle rows. Calcular therefore has to run before Grabar, and column
 * order and number format must stay in step between the two.
 */
#include "collections/FrmPrestamos.h"
#include "collections/basPrestamos.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

// Each lambda returns a bare pointer to a window without a parent. Nothing here deletes it: both
// constructors set WA_DeleteOnClose, so closing the window frees it and a pointer kept after that
// dangles.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmPrestamosCalc"), [] { return new FrmPrestamosCalc(); });
    Registro::Ventanas().Registrar(QStringLiteral("frmPrestamosLiq"), [] { return new frmPrestamosLiq(); });
}

namespace {

// The settlement grid stores its amounts as this text and Grabar reads them back with
// LeerPrestamo, so the format must stay one that parses once the commas are removed.
QString ImportePrestamo(double v) { return Formato::Numero(Importe::DesdeDouble(v)); }

// La mayor cantidad de cuotas del cálculo: CUOTAS es un entero corto (Integer, hasta 32767).
constexpr int MaximoCuotas = 32767;

// Un número de la grilla o de un cuadro ("," de miles fuera).
bool LeerPrestamo(const QString& texto, double& v) {
    QString t = texto.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// Un cuadro del calculador leído entero (la lectura común de una cifra escrita): "1500,00" es 1500, no
// 150000; "12abc" no es un número.
Formato::Cifra CifraPrestamo(const QLineEdit* t, bool entero = false) {
    return entero ? Formato::LeerEntero(t->text()) : Formato::LeerCifra(t->text());
}

// Leaves the grid with its heading row alone, so data rows start at 1; the loops and the
// SetRows(1) calls further down count on that.
void Titulos(Grilla* g, const QStringList& titulos) {
    g->SetCols(int(titulos.size()));
    g->SetRows(1);
    for (int c = 0; c < titulos.size(); ++c) g->SetTextMatrix(0, c, titulos[c]);
}

} // namespace

// ---------------------------------------------------------------- calculador

FrmPrestamosCalc::FrmPrestamosCalc(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmPrestamosCalc"));
    setWindowTitle(QStringLiteral("Calculador de cuotas"));
    // The window owns itself: it is created without a parent and is destroyed when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    const char* etiquetas[] = {"MONTO PRESTAMO", "TASA ANUAL", "CANTIDAD DE CUOTAS"};
    for (int i = 0; i < 3; ++i) {
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(QString::fromLatin1(etiquetas[i]), this);
        l->setMinimumWidth(160);
        txt_[i] = new QLineEdit(this);
        txt_[i]->setObjectName(QStringLiteral("TxtData"));
        // The three boxes share one object name, so Index is what tells them apart. Calcular
        // relies on the same order: 0 amount, 1 annual rate, 2 number of instalments.
        txt_[i]->setProperty("Index", i);
        l->setBuddy(txt_[i]);
        h->addWidget(l);
        h->addWidget(txt_[i]);
        v->addLayout(h);
    }
    calcular_ = new QPushButton(QStringLiteral("Calcular"), this);
    cuota_ = new QLabel(this);
    grilla_ = new Grilla(this);
    Titulos(grilla_, {QStringLiteral("CUOTA"), QStringLiteral("INTERES"), QStringLiteral("CAPITAL"), QStringLiteral("CUOTA MES"),
                      QStringLiteral("SALDO")});
    v->addWidget(calcular_);
    v->addWidget(cuota_);
    v->addWidget(grilla_, 1);
    resize(560, 480);
    // The try stays inside the slot because Qt does not support exceptions escaping into its event
    // loop.
    connect(calcular_, &QPushButton::clicked, this, [this] {
        try { Calcular(); }
        ERP_MANEJAR(QStringLiteral("FrmPrestamosCalc.Command1_Click"))
    });
    basGeneral::CentrarFormulario(this);
}

// The checks run from the specific to the general, so that a figure that is too large or has
// decimals gets its own message before the generic one about invalid values. Only input that
// passes them all reaches the calculation.
void FrmPrestamosCalc::Calcular() {
    const Formato::Cifra m = CifraPrestamo(txt_[0]), t = CifraPrestamo(txt_[1]), q = CifraPrestamo(txt_[2], true);
    // Clears the table and the instalment label before the message, so that results of an earlier
    // calculation are not left beside a rejected figure.
    const auto rechazar = [this](const QString& mensaje) {
        grilla_->SetRows(1);
        cuota_->clear();
        Dialogos::Mensaje(mensaje, Dialogos::Exclamacion);
    };
    // Una cifra demasiado grande lo dice; una cantidad de cuotas con decimales ("1.5") no es una cantidad
    // de cuotas (antes calculaba una sola cuota sin decirlo).
    if (m.demasiadoGrande) return rechazar(m.Aviso(QStringLiteral("El MONTO PRESTAMO")));
    if (t.demasiadoGrande) return rechazar(t.Aviso(QStringLiteral("La TASA ANUAL")));
    if (!q.Bien() && q.conDecimales) return rechazar(q.Aviso(QStringLiteral("La CANTIDAD DE CUOTAS")));
    const double monto = m.decimal.toDouble(), cuotas = q.decimal.toDouble();
    double tasa = t.decimal.toDouble();
    if (!m.Bien() || !t.Bien() || (!q.Bien() && !q.demasiadoGrande) || m.texto.isEmpty() || t.texto.isEmpty() ||
        q.texto.isEmpty() || tasa <= 0 || (q.Bien() && cuotas < 1)) {
        Dialogos::Mensaje(QString::fromUtf8(basPrestamos::MensajeValores), Dialogos::Exclamacion);
        return;
    }
    // Un monto que un importe no puede tener no se calcula (el cuadro mostraría cifras sin sentido).
    if (!Importe::Cabe(monto)) {
        grilla_->SetRows(1);
        cuota_->clear();
        Dialogos::Mensaje(Importe::DemasiadoGrande(QStringLiteral("El MONTO PRESTAMO \"%1\"").arg(txt_[0]->text().trimmed())),
                          Dialogos::Exclamacion);
        return;
    }
    // La cantidad de cuotas es un entero corto (MaximoCuotas): una cifra mayor no se convierte en otra
    // ni arma un cuadro sin fin.
    if (q.demasiadoGrande || cuotas > MaximoCuotas) {
        // An oversized count was let through the general check above on purpose, so that it ends
        // here with a message that names the limit: 32767 is calculated, 32768 is refused.
        grilla_->SetRows(1);
        cuota_->clear();
        Dialogos::Mensaje(QStringLiteral("La CANTIDAD DE CUOTAS \"%1\" es demasiado grande: el calculador admite hasta %2 cuotas")
                              .arg(txt_[2]->text().trimmed())
                              .arg(MaximoCuotas),
                          Dialogos::Exclamacion);
        return;
    }
    // The cast is within range, since the count is known by now to lie between 1 and MaximoCuotas.
    // The rate goes by reference, so it is a local variable that may change, not the text in the
    // box.
    CalcularCuotaFrances(monto, tasa, int(cuotas));
}

// Returns the monthly instalment, or 0 when there is none to show; in that case the label is empty
// and the grid keeps only its headings.
double FrmPrestamosCalc::CalcularCuotaFrances(double monto, double& tasa, int CUOTAS) {
    // The rate is passed on by reference below, so the annual figure is saved first; CuadroFrances
    // gets this copy whatever the call leaves in tasa.
    const double anual = tasa;
    bool ok = false;
    const double c = basPrestamos::CalcularCuotaFrances(monto, tasa, CUOTAS, &ok);
    // Old rows go before the result is examined, so both early exits leave an empty table.
    grilla_->SetRows(1);
    if (!ok) {
        cuota_->clear();
        return 0;
    }
    // La cuota es la mayor cifra del cuadro (el interés y el capital de cada mes no la pasan, el saldo
    // no pasa del monto): si ella no cabe en un importe, no hay cuadro.
    if (!Importe::Cabe(monto) || !Importe::Cabe(c)) {
        cuota_->clear();
        Dialogos::Mensaje(Importe::DemasiadoGrande(QStringLiteral("La cuota mensual")), Dialogos::Exclamacion);
        return 0;
    }
    cuota_->setText(QStringLiteral("La cuota mensual es: ") + basPrestamos::TextoCuota(c));
    // The fourth column is interest plus capital of that row, not the instalment c, so it agrees
    // with the two columns before it.
    for (const auto& f : basPrestamos::CuadroFrances(monto, anual, CUOTAS))
        grilla_->AgregarFila({QString::number(f.cuota), basPrestamos::TextoCuadro(f.interes), basPrestamos::TextoCuadro(f.capital),
                              basPrestamos::TextoCuadro(f.interes + f.capital), basPrestamos::TextoCuadro(f.saldo)});
    return c;
}

// ---------------------------------------------------------------- liquidador

frmPrestamosLiq::frmPrestamosLiq(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmPrestamosLiq"));
    setWindowTitle(QStringLiteral("Liquidacion de Prestamos"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    grilla_ = new Grilla(this);
    // These positions are a contract: Calcular adds its cells in this order, and Grabar reads
    // columns 0 and 5 to 11 by number. A column inserted or moved here must be changed in both.
    // The last one has no heading because it carries idcredito, the key of the loan, and is hidden
    // below.
    Titulos(grilla_, {QStringLiteral("CUENTA"), QStringLiteral("TITULAR"), QStringLiteral("TIPO"), QStringLiteral("MONTO"),
                      QStringLiteral("CUOTAS"), QStringLiteral("SALDO"), QStringLiteral("CUOTA"), QStringLiteral("INTERES"),
                      QStringLiteral("CAPITAL"), QStringLiteral("CUOTA MES"), QStringLiteral("TASA"), QString()});
    grilla_->setObjectName(QStringLiteral("fgrData"));
    grilla_->SetColHidden(11, true);
    grilla_->SetColWidth(1, 2800);
    grilla_->SetColWidth(2, 2400);   // el tipo de préstamo ("PRESTAMO PARA VIVIENDA")
    // Las columnas crecen con la ventana (maximizada, el titular y el tipo se leen enteros).
    grilla_->SetAnchoConLaVentana(true);
    v->addWidget(grilla_, 1);
    auto* h = new QHBoxLayout;
    for (const char* t : {"Calcular", "Grabar", "Exportar", "Salir"}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        // The object name is built from the caption, and Command searches by it. Changing a
        // caption here means changing the matching call below, or the lookup returns null and the
        // button does nothing.
        b->setObjectName(QStringLiteral("Cmd") + QString::fromLatin1(t));
        h->addWidget(b);
    }
    v->addLayout(h);
    resize(900, 480);
    connect(Command(QStringLiteral("Calcular")), &QPushButton::clicked, this, [this] {
        try { Calcular(); }
        ERP_MANEJAR(QStringLiteral("frmPrestamosLiq.CmdCalcular_Click"))
    });
    connect(Command(QStringLiteral("Grabar")), &QPushButton::clicked, this, [this] {
        try { Grabar(); }
        ERP_MANEJAR(QStringLiteral("frmPrestamosLiq.CmdGrabar_Click"))
    });
    connect(Command(QStringLiteral("Exportar")), &QPushButton::clicked, this, [this] {
        try { Exportar(); }
        ERP_MANEJAR(QStringLiteral("frmPrestamosLiq.CmdExportar_Click"))
    });
    connect(Command(QStringLiteral("Salir")), &QPushButton::clicked, this, &QWidget::close);
    basGeneral::CentrarFormulario(this);
}

// Finds a button by the name given in the constructor, so it works only once the button loop has
// run; it returns null for an unknown text.
QPushButton* frmPrestamosLiq::Command(const QString& texto) const {
    return findChild<QPushButton*>(QStringLiteral("Cmd") + texto);
}

// Works out one instalment, number cuotaC counted from 1, of a loan of monto over CUOTAS months.
// The return value is the monthly instalment; interest, capital and the balance left after that
// instalment come back through the references.
double frmPrestamosLiq::CalcularCuotaFrances(double monto, double& tasa, int CUOTAS, int cuotaC, double& interes,
                                             double& capital, double& saldo) {
    const double anual = tasa;
    bool ok = false;
    const double c = basPrestamos::CalcularCuotaFrances(monto, tasa, CUOTAS, &ok);
    // The outputs are set before the early return, so a failed calculation or a cuotaC outside 1
    // to CUOTAS yields no interest, no capital and an untouched balance rather than leftover
    // values.
    interes = capital = 0;
    saldo = monto;
    if (!ok || cuotaC < 1 || cuotaC > CUOTAS) return c;
    const auto filas = basPrestamos::CuadroFrances(monto, anual, CUOTAS);
    // Rows are indexed from 0 and instalments from 1: cuotaC 1 reads filas[0]. The range check
    // above keeps the subtraction from going below zero.
    const auto& f = filas[size_t(cuotaC - 1)];
    interes = f.interes;
    capital = f.capital;
    saldo = f.saldo;
    return c;
}

// The query takes detail rows dated at the latest FechaPago of the whole table, so a loan whose
// last row is older does not appear. The LEFT JOIN on the rate matters: a loan without one still
// comes back, with a null TNA, and can be reported instead of silently missing.
void frmPrestamosLiq::Calcular() {
    // Los préstamos con saldo en la última liquidación, con la tasa de su tipo y la categoría del socio.
    Recordset rs = basConexiones::GetRs(QStringLiteral(
        "SELECT Credito.idcredito, Credito.monto, Credito.CUOTAS, D.Saldo, D.Cuota, TipoCredito.Nombre AS Tipo, "
        "Clientes.NroCtaCte, Clientes.Nombre, T.TNA FROM Credito "
        "INNER JOIN TipoCredito ON Credito.IdTipoCredito = TipoCredito.IdTipoCredito "
        "INNER JOIN CreditoDetalle D ON Credito.idcredito = D.IDCredito "
        "INNER JOIN Clientes ON Credito.idAfiliado = Clientes.ClienteId "
        "LEFT JOIN TasaCredito T ON T.idTipoCredito = Credito.IdTipoCredito AND T.idTipoAfiliado = Clientes.CategoriaId "
        "WHERE D.Saldo <> 0 AND D.FechaPago = (SELECT MAX(FechaPago) FROM CreditoDetalle) ORDER BY Clientes.NroCtaCte, Credito.idcredito"));
    if (rs.Eof()) return;
    grilla_->SetRows(1);
    QStringList sinTasa;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString cuenta = Formato::Texto(rs.Valor(QStringLiteral("NroCtaCte")));
        const double tna = rs.Valor(QStringLiteral("TNA")).toDouble();
        const int cuotas = rs.Valor(QStringLiteral("CUOTAS")).toInt();
        const int cuota = rs.Valor(QStringLiteral("Cuota")).toInt();
        // Instalments still to come after the last one recorded: 24 agreed and number 5 recorded
        // leave 19. When the last has been recorded the result is 0, and the loan goes to the
        // warning list instead of the grid.
        const int restantes = cuotas - cuota;
        if (rs.Valor(QStringLiteral("TNA")).isNull() || tna <= 0 || restantes < 1) {
            sinTasa << cuenta;
            continue;
        }
        // The loan is treated as a new one for the outstanding balance over the remaining months,
        // and its first instalment is taken. With 24 agreed and 5 recorded, that is instalment 1
        // of 19, shown in the grid as number 6. The rate is copied because the call takes it by
        // reference, while tna is still needed for the row.
        double tasa = tna, interes = 0, capital = 0, saldo = 0;
        CalcularCuotaFrances(rs.Valor(QStringLiteral("Saldo")).toDouble(), tasa, restantes, 1, interes, capital, saldo);
        // The balance shown is the one left after this instalment, not the one read from the
        // database; Grabar stores it, and the next settlement starts from it.
        grilla_->AgregarFila({cuenta, Formato::Texto(rs.Valor(QStringLiteral("Nombre"))), Formato::Texto(rs.Valor(QStringLiteral("Tipo"))),
                              ImportePrestamo(rs.Valor(QStringLiteral("monto")).toDouble()), QString::number(cuotas),
                              ImportePrestamo(saldo), QString::number(cuota + 1), ImportePrestamo(interes), ImportePrestamo(capital),
                              ImportePrestamo(interes + capital), ImportePrestamo(tna),
                              QString::number(rs.Valor(QStringLiteral("idcredito")).toLongLong())});
    }
    // Skipped loans do not stop the run: the rest are already in the grid, and these are named by
    // account number.
    if (!sinTasa.isEmpty())
        Dialogos::Mensaje(QStringLiteral("Préstamos sin tasa o sin cuotas pendientes: ") + sinTasa.join(QStringLiteral(", ")),
                          Dialogos::Exclamacion);
}

void frmPrestamosLiq::Grabar() {
    basUsuarios::ExigirDerecho(QStringLiteral("grabar la liquidación"), this);
    if (Dialogos::Mensaje(QStringLiteral("Confirma la actualizacion?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return;
    const QDate hoy = Entorno::Ahora().date();
    const Dialogos::ResultadoEntrada r =
        Dialogos::Entrada(QStringLiteral("Ingrese la fecha de pago"), QStringLiteral("Fecha"), Formato::Fecha(hoy));
    if (!r.aceptado) return;
    bool ok = false;
    const QDate pago = Formato::LeerFecha(r.texto.trimmed(), &ok);
    if (!ok || !pago.isValid()) {
        Dialogos::Mensaje(QStringLiteral("Debe ingresar una fecha valida"), Dialogos::Exclamacion);
        return;
    }
    // The date must be later than today; today itself is refused. Once stored, it becomes the
    // latest FechaPago, unless a later one exists, and so decides which rows the next Calcular
    // picks up.
    if (pago <= hoy) {
        Dialogos::Mensaje(QStringLiteral("Fecha de pago incorrecta"), Dialogos::Exclamacion);
        return;
    }
    // Todo se lee antes de escribir: una celda que no es número no deja nada a medias.
    struct Renglon { QVariantList valores; };
    std::vector<Renglon> renglones;
    // Starts at 1 to pass over the headings. One unreadable cell abandons the whole operation, and
    // the message gives its row number.
    for (int f = 1; f < grilla_->Rows(); ++f) {
        double saldo = 0, valor = 0, interes = 0, capital = 0, tasa = 0, cuenta = 0;
        if (!LeerPrestamo(grilla_->TextMatrix(f, 5), saldo) || !LeerPrestamo(grilla_->TextMatrix(f, 9), valor) ||
            !LeerPrestamo(grilla_->TextMatrix(f, 7), interes) || !LeerPrestamo(grilla_->TextMatrix(f, 8), capital) ||
            !LeerPrestamo(grilla_->TextMatrix(f, 10), tasa) || !LeerPrestamo(grilla_->TextMatrix(f, 0), cuenta)) {
            Dialogos::Mensaje(QStringLiteral("La fila %1 tiene un importe que no es un número").arg(f), Dialogos::Critico);
            return;
        }
        // Money is reduced to cents before it is stored; the rate is converted without that step
        // and keeps its further decimals.
        auto dinero = [](double d) { return QVariant::fromValue(Importe::DesdeDouble(d).Centavos()); };
        // The balance is reduced to cents once and used twice, so the state stored with it is
        // decided on the same figure: a zero balance writes 3 and any other writes 1.
        const Importe s = Importe::DesdeDouble(saldo).Centavos();
        // The eleven values follow the column list of the INSERT one by one, since the
        // placeholders are matched by position; reordering either side alone would put figures in
        // the wrong columns.
        renglones.push_back({{grilla_->TextMatrix(f, 11).toLongLong(), QVariant::fromValue(s), grilla_->TextMatrix(f, 6).toInt(),
                              dinero(valor), dinero(interes), dinero(capital), QDateTime(pago, QTime(0, 0)),
                              QVariant::fromValue(Importe::DesdeDouble(tasa)), qint64(cuenta), 1, s == Importe() ? 3 : 1}});
    }
    // All rows go in under one transaction. An exception from an insert skips both the Commit and
    // the final message and ends in the handler of the button.
    basConexiones::Transaccion t;
    for (const Renglon& r2 : renglones)
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO CreditoDetalle (IDCredito, Saldo, Cuota, Valor, Intereses, Capital, FechaPago, "
                                               "TNA, Afiliado, IDTipoCreditoDetalle, IDEstadoCreditoDetalle) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                r2.valores);
    t.Commit();
    Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
}

void frmPrestamosLiq::Exportar() {
    // The path returned here, not the literal, is the one written to and shown to the user, as the
    // two may differ. The content is text separated by tabs, despite the xls extension.
    const QString ruta = basGeneral::RutaLocalParaEscribir(QStringLiteral("C:\\Prestamos.xls"));
    grilla_->GuardarTexto(ruta, QLatin1Char('\t'));
    Dialogos::Mensaje(QStringLiteral("Se exportó el archivo ") + ruta, Dialogos::Informacion);
}
