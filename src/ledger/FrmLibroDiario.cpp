/*
 * Asks for a period, book and folio numbers, a renumbering start and a fiscal year, and prints the
 * journal from them in one of three forms. The Resumido box decides between the detailed journal
 * and the summary, and Unificado then picks the kind of summary, so it has no effect on its own.
 * The numbers are read and checked when printing, and a bad one throws before the accounting
 * object is called.
 */
#include "ledger/FrmLibroDiario.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/Opciones.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

FrmLibroDiario::FrmLibroDiario(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmLibroDiario"), QStringLiteral("FrmLibroDiario"), QStringLiteral("Libro Diario"), padre) {
    try {
        // Periodo() pone "Hasta" 2400 twips a la derecha de "Desde": la segunda columna.
        form_.Marco(0, 120, 60, 7020, 2640);
        Periodo(0, 2700, 240);
        form_.Agregar({{QStringLiteral("Libro"), Control::Texto, QString(), QStringLiteral("N(8,0)"), 0, 2700, 660, 1500},
                       {QStringLiteral("Folio"), Control::Texto, QString(), QStringLiteral("N(8,0)"), 0, 5100, 660, 1500},
                       {QStringLiteral("Renumerar Asiento desde"), Control::Texto, QString(), QStringLiteral("N(8,0)"), 0, 2700,
                        1080, 1500},
                       {QStringLiteral("Ejercicio"), Control::Texto, QString(), QStringLiteral("C(20)"), 0, 2700, 1500, 1500},
                       {QStringLiteral("Resumido"), Control::Casilla, QString(), QString(), 0, 2700, 1980, 1800},
                       {QStringLiteral("Unificado"), Control::Casilla, QString(), QString(), 0, 5100, 1980, 1800}});
        for (QLineEdit* t : form_.TxtData) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Los números se escriben por la edición tipada: una letra no entra y se ve por qué.
        for (int i : {Libro, Folio, Renumerar}) basFunciones::InstalarEdicion(Txt(i));
        form_.AjustarEtiquetas();
        // The width of 7260 is the frame's 7020 plus a margin of 120 on each side; the default
        // index puts the action in CmdData 1 and Salir in 2.
        Botones(7260, 2820);
        setTabOrder(Desde(), Hasta());
        setTabOrder(Hasta(), Txt(Libro));
    }
    ERP_MANEJAR(QStringLiteral("FrmLibroDiario.Form_Load"))
}

void FrmLibroDiario::Imprimir() {
    const QDate desde = Desde()->date(), hasta = Hasta()->date();
    if (!Chk(0)->isChecked()) {
        // Empty boxes count as 0 here, and the year goes on as typed: 2024/25 is passed as that
        // text, while the summary below gets the number 2024.
        conta_.GetLibroDiario(desde, hasta, 0, EnteroCuadro(Txt(Libro), QStringLiteral("El Libro"), true),
                              EnteroCuadro(Txt(Folio), QStringLiteral("El Folio"), true),
                              EnteroCuadro(Txt(Renumerar), QStringLiteral("El asiento desde el que se renumera"), true),
                              Txt(Ejercicio)->text());
        return;
    }
    // Separate statements fix the order of the checks: folio, year, then book. Folio and book may
    // not be empty, but an empty year is read as 0.
    const qint64 folio = EnteroCuadro(Txt(Folio), QStringLiteral("El Folio"), false);
    const qint64 ejercicio = EjercicioCuadro(Txt(Ejercicio), QStringLiteral("El Ejercicio"));
    const qint64 libro = EnteroCuadro(Txt(Libro), QStringLiteral("El Libro"), false);
    const bool porFecha = Opcion(QStringLiteral("InstDiarioResumidoPorFecha"));
    qint64 asiento = 0;
    if (Chk(1)->isChecked())
        conta_.GetLibroDiarioResumidoUni(desde, hasta, 0, asiento, QString(), 0, porFecha, QString(), folio, libro,
                                         ejercicio);
    else
        conta_.GetLibroDiarioResumido(desde, hasta, 0, asiento, QString(), 0, porFecha, QString(), folio, libro,
                                      ejercicio);
}

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmLibroDiario"), [] { return new FrmLibroDiario(); });
}
