/*
 * Keeps the company's parameter row in memory and answers questions about accounts, menu functions
 * and company data. AbrirRs loads the row, Campos reads or changes it in memory, and grabar writes
 * the pending changes and loads it again. TomarNumero works directly on the database and refreshes
 * the memory copy only when that loses no edits. TieneAcceso and LeerDatosEmpresa query the
 * security database, so strBaseSistema must be set before they are called.
 */
#include "core/sesion/clsSistema.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using basConexiones::GetRs;

clsSistema::clsSistema() = default;

void clsSistema::Parameters(const Controles& c) {
    try {
        // The controls are held as QPointer, which turns null when the widget is destroyed; hence
        // the null checks before each use.
        ctl_ = c;
        for (auto& f : ctl_.FraData)
            if (f) f->setEnabled(false);
        static const char* const tips[] = {"Aceptar ", "Apliacar Cambios", "Salir "};
        static const char* const iconos[] = {"/aceptar1.ico", "/posts.ico", "/salir2.ico"};
        // The bound is the smaller of the three texts and the buttons received: with two buttons
        // the loop ends after index 1.
        for (int i = 0; i < 3 && i < int(ctl_.CmdABM.size()); ++i) {
            if (!ctl_.CmdABM[i]) continue;
            ctl_.CmdABM[i]->setToolTip(QString::fromUtf8(tips[i]));
            if (!StrPathIconos.isEmpty())
                ctl_.CmdABM[i]->setIcon(QIcon(StrPathIconos + QString::fromUtf8(iconos[i])));
        }
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.Parameters"))
}

bool clsSistema::rsEOF() {
    // Queries the table afresh instead of looking at rs_, so the answer does not depend on AbrirRs
    // having run and pending edits stay untouched.
    Recordset rs = GetRs(QStringLiteral("Select * from Parametros") + basConexiones::Limite(1), {}, true);
    return rs.Eof();
}

QVariant clsSistema::Campos(const QString& campo) {
    try {
        if (rs_.IsNothing()) rs_ = Recordset::Nuevo();
        QVariant v = rs_.Fields(campo).Value();
        // A Null is returned as Null; converting it to text would turn it into an empty string.
        if (campo.toUpper() == QLatin1String("NOMBRE") && !v.isNull()) v = v.toString().toUpper();
        return v;
    }
    ERP_RELANZAR(QStringLiteral("clsSistema | .Get Campos"))
}

void clsSistema::Campos(const QString& campo, const QVariant& valor) {
    try {
        if (rs_.IsNothing()) rs_ = Recordset::Nuevo();
        // For example, " Acme sa " is kept as "ACME SA". The column name is compared without
        // regard to case, and a Null value is stored unchanged. Nothing reaches the database until
        // grabar.
        if (campo.toUpper() == QLatin1String("NOMBRE") && !valor.isNull())
            rs_.Fields(campo) = QVariant(valor.toString().trimmed().toUpper());
        else
            rs_.Fields(campo) = valor;
    }
    ERP_RELANZAR(QStringLiteral("clsSistema | .Let Campos"))
}

bool clsSistema::grabar() {
    try {
        if (rs_.IsNothing()) rs_ = Recordset::Nuevo();
        try {
            basConexiones::Transaccion t;
            rs_.UpdateBatch();
            t.Commit();
        } catch (...) {
            // The error is copied before reloading, because the nested try may raise another one.
            // A failed reload is swallowed so that the caller learns why the write failed.
            ErrorErp e = Err::Actual();
            // Lo que no se pudo grabar no queda a medias en memoria: se ve lo que hay en la base.
            try {
                AbrirRs();
            } catch (...) {
            }
            throw e;
        }
        AbrirRs();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.grabar"))
}

void clsSistema::AbrirRs() {
    try {
        // Replaces the whole record set, so edits made through Campos and not yet saved are lost.
        // Callers that must keep them check HayCambios first, as TomarNumero does.
        rs_ = GetRs(QStringLiteral("Select * from Parametros"), {}, true);
        LEYENDA = rs_.Eof() ? QString() : basFunciones::ValorNoNulo(rs_.Fields(QStringLiteral("LEYENDA"))).toString();
        // Cuenta de percepciones fija para un usuario de la instalación que la tiene configurada.
        if (!rs_.Eof() && Opcion(QStringLiteral("OpcionCuentaPercepcionFija"))) {
            // The fixed account applies only when both settings are filled in, the configured user
            // equals UsuarioId and the table has the column. It replaces the value in the memory
            // row, not in the database.
            const QString usuario = ValorOpcion(QStringLiteral("OpcionCuentaPercepcionFija"), QStringLiteral("usuario"));
            const QString cuenta = ValorOpcion(QStringLiteral("OpcionCuentaPercepcionFija"), QStringLiteral("cuenta"));
            if (!usuario.isEmpty() && !cuenta.isEmpty() && usuario.toInt() == UsuarioId &&
                rs_.Indice(QStringLiteral("VentasCtaContablePercep")) >= 0)
                rs_.Fields(QStringLiteral("VentasCtaContablePercep")) = QVariant(cuenta.toLongLong());
        }
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.AbrirRs"))
}

qint64 clsSistema::TomarNumero(const QString& campo) {
    try {
        // El nombre de la columna se toma de la estructura de la tabla, nunca del llamador.
        Recordset est = GetRs(QStringLiteral("Select * from Parametros where 1 = 0"));
        // The query above returns no rows, only the table's structure. A column name cannot be
        // bound as a parameter, so it is looked up here and the table's own spelling goes into the
        // SQL; an unknown name stops before anything is updated.
        const int i = est.Indice(campo);
        if (i < 0)
            throw ErrorErp(Err::ItemNoEncontrado,
                           QStringLiteral("No se encontró el elemento en la colección: ") + campo);
        const QString col = est.Info(i).Name;
        qint64 numero = 0;
        {
            // The update and the read back must share this transaction. With 41 stored, the first
            // client writes and reads 42; a second one waits for the commit and gets 43. A Null
            // counter counts as 0, so its first number is 1.
            basConexiones::Transaccion t;
            // Un UPDATE bloquea la fila hasta el fin de la transacción: el segundo cliente
            // espera y suma sobre el valor ya aumentado.
            const qint64 n = basConexiones::Ejecutar(
                QStringLiteral("Update Parametros set %1 = COALESCE(%1, 0) + 1").arg(col));
            // No updated row means the table is empty. Throwing here, before the commit, prevents
            // a number from being handed out without a stored counter.
            if (n < 1)
                throw ErrorErp(Err::Negocio, QStringLiteral("No existe la fila de parámetros de la empresa"),
                               QString());
            Recordset r = basConexiones::GetRsT(QStringLiteral("Select %1 from Parametros").arg(col));
            numero = r.Valor(0).toLongLong();
            t.Commit();
        }
        // Runs after the commit, so the reload sees the new counter. With pending edits it is
        // skipped, and the memory row keeps showing the earlier number while the caller still
        // receives the right one.
        if (rs_.IsNothing() || !rs_.HayCambios()) AbrirRs();
        return numero;
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.TomarNumero"))
}

bool clsSistema::TieneAcceso(const QString& strmenu) {
    try {
        if (Usuario.toUpper() == QLatin1String("ADMIN")) return true;
        // Los derechos son los del usuario que ingresó, no los del usuario de facturación con que
        // trabaja (ese no tiene perfiles y lo dejaría hacer todo).
        const int usuario = UsuarioRealId != 0 ? int(UsuarioRealId) : int(UsuarioId);
        // Las consultas van a la base de seguridad (strBaseSistema).
        Recordset rs = GetRs(QStringLiteral("Select * from PerfilesUsuarios where SistemaId = ? and UsuarioId = ?"),
                             {intSistemaId.trimmed().toLongLong(), usuario}, false, strBaseSistema);
        if (rs.Eof()) return true;
        // The second query is tied to this profile, taken from the first row read, and looks for
        // the menu item by its Nombre within the same system and user.
        const QVariant perfil = rs.Valor(QStringLiteral("PerfilId"));
        Recordset rf = GetRs(
            QStringLiteral("Select PerfilesFunciones.* from PerfilesUsuarios INNER JOIN Perfiles ON PerfilesUsuarios.PerfilId = "
                           "Perfiles.PerfilId INNER JOIN PerfilesFunciones ON Perfiles.PerfilId = PerfilesFunciones.PerfilId "
                           "INNER JOIN Menu ON PerfilesFunciones.MenuId = Menu.MenuId"
                           " Where PerfilesUsuarios.SistemaId = ? and PerfilesUsuarios.UsuarioId = ?"
                           " and Menu.Nombre = ? and Perfiles.PerfilId = ?"),
            {intSistemaId.trimmed().toLongLong(), usuario, strmenu, perfil}, false, strBaseSistema);
        if (rf.Eof()) return true;
        const QVariant f = rf.Valor(QStringLiteral("FuncionId"));
        if (f.isNull()) return true;
        // Only a stored 0 denies the function: 0 gives false, 1 or 5 gives true. A missing row or
        // a Null has already returned true above.
        return f.toLongLong() != 0;
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.TieneAcceso"))
}

Recordset clsSistema::getRsSys() {
    try {
        // Gives the caller a usable record set even when AbrirRs has not run yet.
        if (rs_.IsNothing()) rs_ = Recordset::Nuevo();
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.getRsSys"))
}

QString clsSistema::GetCtaCont(qint32 lngCuentaContableId) {
    try {
        Recordset rs = GetRs(QStringLiteral("Select Codigo from PlanCuentas where CuentaContableId = ?"),
                             {lngCuentaContableId});
        // "0" stands for an id that is not in PlanCuentas; an existing account returns its code
        // without surrounding blanks.
        if (rs.Eof()) return QStringLiteral("0");
        return basFunciones::ValorNoNulo(rs.Fields(0)).toString().trimmed();
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.GetCtaCont"))
}

QString clsSistema::GetTipoCta(const QString& CODIGO) {
    try {
        // Blanks are trimmed on both sides, so " 1101 " finds a code stored as "1101  ".
        Recordset rs = GetRs(QStringLiteral("Select cod_ind from PlanCuentas where TRIM(Codigo) = ?"),
                             {CODIGO.trimmed()});
        if (rs.Eof()) return QString();
        return basFunciones::ValorNoNulo(rs.Fields(0)).toString();
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.GetTipoCta"))
}

void clsSistema::LeerDatosEmpresa(bool conAgente) {
    try {
        Recordset rs = GetRs(QStringLiteral("Select * from Parametros"), {}, false, strBaseSistema);
        if (rs.Eof())
            throw ErrorErp(Err::Negocio,
                           QStringLiteral("No se encontraron los datos de la empresa en la base de seguridad del sistema"));
        // Reads a required column: a Null raises error 94 naming the column, while an empty string
        // is accepted. EmpresaFantasia does not go through it because it may be Null.
        auto texto = [&](const char* col) -> QString {
            const QVariant v = rs.Valor(QString::fromLatin1(col));
            if (v.isNull())
                throw ErrorErp(94, QStringLiteral("Uso no válido de Null (dato de la empresa %1)").arg(QString::fromLatin1(col)));
            return v.toString();
        };
        Empresa = texto("Empresa");
        EmpresaFantasia = basFunciones::ValorNoNulo(rs.Fields(QStringLiteral("EmpresaFantasia"))).toString();
        Direccion = texto("Direccion");
        Telefono = texto("Telefono");
        cuit = texto("cuit");
        IngBrutos = texto("IngBrutos");
        Actividad = texto("Actividad");
        EmpresaId = qint32(texto("EmpresaId").toLongLong());
        Localidad = texto("Localidad");
        provincia = texto("provincia");
        codpostal = texto("codpostal");
        // Read only on request, so a Null here does not stop callers that do not need it; without
        // the request the member keeps its previous value.
        if (conAgente) NroAgenteIBrutos = texto("NroAgenteIBrutos");
    }
    ERP_RELANZAR(QStringLiteral("clsSistema.LeerDatosEmpresa"))
}
