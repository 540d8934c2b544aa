// La rendición del servicio eléctrico (livacabecera.Txt, livadetalle.Txt y alicuotasxitem.Txt: tres
// archivos de ancho fijo, separados en la entrada por un byte 0) como la importa el padrón ("Importar
// facturación"): clsIVA::ImportarFacturacionEnergia, que lee y revisa los tres antes de grabar las filas
// de IVA y el asiento en una transacción. Justo antes de confirmar, el objetivo la deshace (así cada
// entrada empieza con la misma base). Una rendición que no se lee es un ErrorErp con su mensaje, y
// ninguna deja filas de IVA.
#include "Objetivo.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "vat/clsIVA.h"
#include <QDir>
#include <QFile>

namespace {
const QString Deshecha = QStringLiteral("la prueba deshace la rendición");
}

ERP_OBJETIVO(energia) {
    const QString carpeta = Fuzz::PrepararEmpresa() + QStringLiteral("/energia");
    // Las cuentas de la tabla del asiento (EnergiaAsiento), en el plan de la empresa.
    static const bool cuentas = [] {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PlanCuentas (CuentaContableId, Codigo, Nombre, Tip_Cta) SELECT DISTINCT "
                                                      "CuentaContableId, 'E' || CuentaContableId, 'ENERGIA', '04' FROM EnergiaAsiento"));
        return true;
    }();
    (void)cuentas;
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);
    const QList<QByteArray> partes = Fuzz::Bytes(datos, largo).split('\0');
    const char* const nombres[] = {"livacabecera.Txt", "livadetalle.Txt", "alicuotasxitem.Txt"};
    for (int i = 0; i < 3 && i < partes.size(); ++i) {   // la carpeta es del objetivo
        QFile f(QDir(carpeta).filePath(QLatin1String(nombres[i])));
        if (!f.open(QIODevice::WriteOnly) || f.write(partes[i]) != partes[i].size()) Fuzz::Falla("energia", f.fileName());
    }
    try {
        clsIVA().ImportarFacturacionEnergia(carpeta, QDate(2024, 3, 31), {}, [] { throw ErrorErp::Negocio(Deshecha); });
    } catch (const ErrorErp& e) {
        if (e.Description.isEmpty()) Fuzz::Falla("energia", QStringLiteral("un rechazo sin mensaje"));
    }
    if (basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM IVA")).Valor(0).toLongLong() != 0)
        Fuzz::Falla("energia", QStringLiteral("quedaron filas de IVA de una rendición deshecha"));
    return 0;
}
