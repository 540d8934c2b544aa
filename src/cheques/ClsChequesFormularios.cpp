// ClsCheques::ImprimirCheques: los cheques propios de una cuenta bancaria en el formulario
// preimpreso de su banco, elegido por la palabra del nombre de la cuenta según la instalación.
#include "cheques/ClsCheques.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;

ERP_REGISTRAR {
    // Los formularios de cheques propios: los mismos interruptores en la impresión de cheques y en la
    // del comprobante de caja, cada uno con dos nombres.
    Opciones::MismaOpcion({QStringLiteral("InstChequesMacroCbaNacion"), QStringLiteral("optChequeFormsMacroCbaNacion")});
    Opciones::MismaOpcion({QStringLiteral("InstChequesMacroGaliciaFrances"), QStringLiteral("optChequeFormSheets")});
    Opciones::MismaOpcion({QStringLiteral("InstChequesMacroGalicia"), QStringLiteral("optChequeFormsMacroGalicia")});
    Opciones::MismaOpcion({QStringLiteral("InstChequesSuperCba"), QStringLiteral("optChequeFormsSuperCba")});
    Opciones::MismaOpcion({QStringLiteral("InstChequesNacionMacro"), QStringLiteral("optChequeFormsNacionMacro")});
    Opciones::MismaOpcion({QStringLiteral("InstChequesPorCuentaBancaria"), QStringLiteral("optChequeFormsTwoAccounts")});
    Opciones::MismaOpcion({QStringLiteral("InstChequesPorBancoDirecto"), QStringLiteral("optChequeFormByAccountName")});
}

namespace {

// La clave del valor de cada opción con los formularios de este listado (el comprobante de caja
// impreso usa el valor principal de las mismas opciones con los suyos).
const QString ClaveFormularios = QStringLiteral("ImprimirCheques");

// Hojas de cuatro cheques: la hoja k lleva los números (como texto) desde el primero más 4k hasta,
// sin incluirlo, el primero más 4(k+1); tantas hojas como grupos de cuatro cheques elegidos.
void HojasDeCuatro(Recordset& rs, const QString& primero, int reporte) {
    qint64 n = primero.trimmed().toLongLong();
    const qint64 hojas = (rs.RecordCount() + 3) / 4;
    for (qint64 k = 0; k < hojas; ++k, n += 4) {
        // Por el número del cheque, no por su texto: "00000101" es el 101 y el 9 va antes del 10.
        rs.SetFilter([n](const Recordset& r) {
            const qint64 nro = r.Valor(QStringLiteral("Nrocheque")).toString().trimmed().toLongLong();
            return nro >= n && nro < n + 4;
        });
        Recordset hoja = CopiarRs(rs);
        rs.SetFilter(std::function<bool(const Recordset&)>());
        if (hoja.IsNothing() || hoja.RecordCount() == 0) continue;
        clsReportServer srv;
        srv.ShowReportRS(reporte, hoja, true);
    }
}

} // namespace

std::vector<ClsCheques::FormularioCheque> ClsCheques::FormulariosCheque(const QString& opcion, const QString& clave, const QString& porOmision) {
    const QString valor = ValorOpcion(opcion, clave).trimmed();
    const QString lista = valor.isEmpty() ? porOmision : valor;
    std::vector<FormularioCheque> r;
    for (const QString& par : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const QString texto = par.section(QLatin1Char('='), 0, 0).trimmed();
        const int reporte = par.section(QLatin1Char('='), 1).trimmed().toInt(&ok);
        if (!ok || texto.isEmpty() || reporte <= 0)
            throw ErrorErp::Negocio(QStringLiteral("El valor de la opción %1 no es una lista de texto=reporte: \"%2\".").arg(opcion, lista));
        r.push_back({texto, reporte});
    }
    return r;
}

bool ClsCheques::ImprimirCheques(const QString& strCh1, const QString& strCh2, qint64 lngCtaId) {
    try {
        const QString sql =
            QStringLiteral("SELECT CarteraCheques.Importe, %1 AS dia, %2 AS mes, %3 AS anio, %4 AS diaV, %5 AS mesV, %6 AS anioV, "
                           "CarteraCheques.FCheque AS fcheque, CarteraCheques.FVto AS fvto, CarteraCheques.CUITLibrador, CarteraCheques.ParaDepositar, "
                           "CarteraCheques.CuentaContableId AS cuentacontableid, CarteraCheques.NroCheque AS Nrocheque, "
                           "CarteraCheques.ClienteCtaBancariaId, PlanCuentas.Nombre AS CuentaB FROM CarteraCheques "
                           "INNER JOIN PlanCuentas ON CarteraCheques.CuentaContableId = PlanCuentas.CuentaContableId "
                           "WHERE CarteraCheques.CuentaContableId = ? AND LTRIM(CarteraCheques.NroCheque) BETWEEN ? AND ? "
                           "AND PlanCuentas.ImprimeCheque = 1 ORDER BY CarteraCheques.NroCheque, CarteraCheques.CarteraChequeId")
                .arg(ParteFecha(QStringLiteral("dia"), QStringLiteral("CarteraCheques.FCheque")),
                     ParteFecha(QStringLiteral("mes"), QStringLiteral("CarteraCheques.FCheque")),
                     ParteFecha(QStringLiteral("anio"), QStringLiteral("CarteraCheques.FCheque")),
                     ParteFecha(QStringLiteral("dia"), QStringLiteral("CarteraCheques.FVto")),
                     ParteFecha(QStringLiteral("mes"), QStringLiteral("CarteraCheques.FVto")),
                     ParteFecha(QStringLiteral("anio"), QStringLiteral("CarteraCheques.FVto")));
        Recordset rs = GetRs(sql, {lngCtaId, strCh1.trimmed(), strCh2.trimmed()});
        if (rs.RecordCount() == 0) return false;
        Recordset cuenta = GetRs(QStringLiteral("SELECT ImprimeCheque FROM PlanCuentas WHERE CuentaContableId = ?"), {lngCtaId});
        if (cuenta.RecordCount() == 0 || cuenta.Valor(0).toInt() == 0) return false;
        if (Dialogos::Mensaje(QStringLiteral("Imprime Cheque/s?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return false;

        // Todos los cheques son de la misma cuenta: la palabra del banco está en todas las filas o en ninguna.
        rs.MoveFirst();
        const QString nombre = rs.Valor(QStringLiteral("CuentaB")).toString().toUpper();
        if (Opcion(QStringLiteral("optChequeFormByAccountName"))) {
            // El formulario del banco que nombra la cuenta, sin vista previa.
            for (const FormularioCheque& f : FormulariosCheque(QStringLiteral("optChequeFormByAccountName"), ClaveFormularios,
                                                               QStringLiteral("MACRO=210,GALICIA=288,PATAGONIA=290,SANTANDER=291")))
                if (nombre.contains(f.texto.toUpper())) {
                    clsReportServer srv;
                    srv.ShowReportRS(f.reporte, rs, false);
                    return true;
                }
            return false;
        }
        if (Opcion(QStringLiteral("optChequeFormSheets"))) {
            for (const FormularioCheque& f :
                 FormulariosCheque(QStringLiteral("optChequeFormSheets"), ClaveFormularios, QStringLiteral("MACRO=294,GALICIA=293,FRANCES=292")))
                if (nombre.contains(f.texto.toUpper())) {
                    HojasDeCuatro(rs, strCh1, f.reporte);
                    return true;
                }
            return false;
        }
        static const struct {
            const char* opcion;
            const char* porOmision;
        } porBanco[] = {{"optChequeFormsMacroCbaNacion", "MACRO=210,CBA=289,NACION=288"},
                        {"optChequeFormsMacroGalicia", "MACRO=210,GALICIA=288"},
                        {"optChequeFormsSuperCba", "SUPER=288,CBA=210"},
                        {"optChequeFormsNacionMacro", "NACION=210,MACRO=289"},
                        {"optChequeFormsTwoAccounts", ""}};
        for (const auto& b : porBanco) {
            const QString opcion = QLatin1String(b.opcion);
            if (!Opcion(opcion)) continue;
            // Las dos cuentas se distinguen por un trozo de su nombre, el mismo que usa el comprobante.
            QString porOmision = QLatin1String(b.porOmision);
            if (porOmision.isEmpty()) porOmision = ValorOpcion(opcion).trimmed();
            const std::vector<FormularioCheque> formularios = FormulariosCheque(opcion, ClaveFormularios, porOmision);
            if (formularios.empty()) {
                Dialogos::Mensaje(QStringLiteral("Para imprimir los cheques falta en la opción %1 el nombre de cada cuenta bancaria con su "
                                                 "formulario (texto=reporte,texto=reporte).")
                                      .arg(opcion),
                                  Dialogos::Exclamacion);
                return false;
            }
            for (const FormularioCheque& f : formularios)
                if (nombre.contains(f.texto.toUpper())) {
                    clsReportServer srv;
                    srv.ShowReportRS(f.reporte, rs, true);
                    return true;
                }
            return false;
        }
        clsReportServer srv;
        srv.ShowReportRS(210, rs, true);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .ImprimirCheques"))
}
