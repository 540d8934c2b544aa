#include "ClsPlanCuentas.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basUsuariosAyudas.h"

namespace {
// La imputación de caja se guarda como texto con un número entero; la búsqueda la muestra como número.
const char* const ImpCajaNumero =
    "CASE WHEN ImpCaja IS NULL OR TRIM(ImpCaja) = '' THEN 0 ELSE CAST(ImpCaja AS INTEGER) END AS ImpCaja";
}

QString ClsPlanCuentas::NivelImputable() {
    return Opcion(QStringLiteral("InstPlanSeisNiveles")) ? QStringLiteral("06")
                                                                                 : QStringLiteral("04");
}

void ClsPlanCuentas::Buscar(const QString& columnas, const QString& titulos, const QString& campos,
                            std::initializer_list<QWidget*> destinos, const QString& texto, const QString& trabajaCon) {
    QString sql = QStringLiteral("SELECT %1 FROM PlanCuentas WHERE Tip_Cta = ?").arg(columnas);
    QVariantList valores{NivelImputable()};
    if (!trabajaCon.isEmpty()) {
        sql += QStringLiteral(" AND TrabajaCon = ?");
        valores << trabajaCon;
    }
    sql += QStringLiteral(" ORDER BY 2");
    QWidget* primero = *destinos.begin();
    basUsuarios::FijarObjetos(destinos);
    basUsuarios::PG_Ayudas(sql, QStringLiteral("Plan de Cuentas"), titulos, campos, false, texto, false, false, valores);
    const QString elegido = basUsuarios::LeerDestino(primero);
    if (!elegido.trimmed().isEmpty()) GetByKey(elegido);
}

void ClsPlanCuentas::FindCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, QWidget* txt4, const QString& texto,
                             const QString& trabajaCon) {
    try {
        Buscar(QStringLiteral("CuentaContableId,Codigo,%1,Nombre,Cosecha").arg(QLatin1String(ImpCajaNumero)),
               QStringLiteral("ID#,NroCta*,ImpCaja,Nombre,Cosecha"),
               QStringLiteral("CuentaContableId,NroCta,ImpCaja,Nombre,Cosecha"), {txt1, txt2, txt3, txt4}, texto, trabajaCon);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.FindCod"))
}

void ClsPlanCuentas::FindNom(QWidget* txt1, QWidget* txt2, QWidget* txt3, QWidget* txt4, const QString& texto,
                             const QString& trabajaCon) {
    try {
        Buscar(QStringLiteral("CuentaContableId,Nombre,%1,Codigo,Cosecha").arg(QLatin1String(ImpCajaNumero)),
               QStringLiteral("ID#,Nombre*,ImpCaja,NroCta,Cosecha"),
               QStringLiteral("CuentaContableId,Nombre,ImpCaja,NroCta,Cosecha"), {txt1, txt2, txt3, txt4}, texto, trabajaCon);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.FindNom"))
}

bool ClsPlanCuentas::GetByKey(const QVariant& id, const QString& campo) {
    try {
        nuevo_ = false;
        static const QStringList columnas{QStringLiteral("CuentaContableId"), QStringLiteral("Codigo"),
                                          QStringLiteral("ImpCaja"), QStringLiteral("Nombre")};
        QString col = QStringLiteral("CuentaContableId");
        if (!campo.isEmpty()) {
            col.clear();
            for (const auto& c : columnas)
                if (c.compare(campo.trimmed(), Qt::CaseInsensitive) == 0) col = c;
            if (col.isEmpty())
                throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("No se encontró el elemento %1 en la colección").arg(campo));
        }
        QVariant valor = id;
        if (col == QLatin1String("CuentaContableId")) {
            bool ok = false;
            valor = id.toString().trimmed().toLongLong(&ok);
            if (!ok) valor = qlonglong(0);
        } else {
            valor = id.toString();
        }
        rs_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM PlanCuentas WHERE %1 = ?").arg(col), {valor}, true);
        return rs_.RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetByKey"))
}

QVariant ClsPlanCuentas::Campos(const QString& campo) {
    try {
        if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return QVariant();
        const QVariant v = rs_.Fields(campo).Value();
        if (campo.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0 && !v.isNull()) return v.toString().toUpper();
        return v;
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.Campos"))
}
