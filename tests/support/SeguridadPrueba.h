/*
 * Gives login tests a known starting point: company data, menu entries, users, profiles and the
 * links between them, with a settable clock and a fixed machine name. SetUp runs the base fixture
 * first, closes any open session and then inserts the rows. The menu has to be filled before the
 * profiles, because Perfil copies its ids from Menu. TearDown clears the global state set here and
 * then hands over to the base fixture.
 */
#pragma once
// Base de seguridad de prueba para el ingreso: usuarios con clave, perfiles con ítems de menú,
// un perfil con usuario de facturación y los datos de la empresa.
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneralClaves.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Entorno.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include <QDateTime>
#include <QHash>
#include <QStringList>

class SeguridadPrueba : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        basUsuarios::CerrarSesion();
        // The lambda reads ahora through this, so a test moves time by assigning that field. It
        // also means the clock must be reset before the fixture goes away.
        Entorno::SetReloj([this] { return ahora; });
        Entorno::SetNombreEquipo([] { return QStringLiteral("PC-CAJA1"); });
        using basConexiones::EjecutarDirecto;
        EjecutarDirecto(QStringLiteral(
                            "Insert into Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                            "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) values ('Cooperativa del Sur', NULL, "
                            "'Mitre 10', '4444', '30-11111111-1', '1234', 'Servicios', 3, 'Rosario', 'Santa Fe', '2000', '77')"),
                        {}, S());
        // Menú: tres grupos y sus entradas.
        for (const char* m : {"mnuCajas", "mnuMovCaja", "mnuArqueo", "mnuSistema", "mnuSalir", "mnuSegCambiarClave", "mnuCerrarCesion",
                              "mnuContabilidad", "mnuPlanCuentas", "mnuAbm", "mnuPadron"})
            EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, sistemaid, borrado) values (?, 4, 0)"), {QString::fromLatin1(m)}, S());
        Usuario(1, "ADMIN", "clave");
        Usuario(2, "Perez", "Secreta");
        Usuario(3, "Deshab", "uno", true);
        Usuario(4, "DeshabSinDerechos", "dos", true);
        Usuario(5, "SinPerfil", "tres");
        Usuario(7, "FACTURACION", "siete");
        Usuario(8, "Gomez", "ocho");
        Usuario(9, "Lopez", "nueve");
        // mnuArqueo and mnuContabilidad are in Menu but in none of the three profiles, so there
        // are entries that no seeded user has been granted.
        Perfil(1, "Tesorería", 0, {"mnuCajas", "mnuMovCaja", "mnuSistema", "mnuSalir", "mnuSegCambiarClave", "mnuCerrarCesion",
                                   "mnuPlanCuentas"});
        Perfil(2, "Facturación", 7, {"mnuAbm", "mnuPadron", "mnuSistema", "mnuSegCambiarClave"});
        Perfil(3, "Otro sistema", 0, {"mnuCajas"});
        // The profile comes first: this gives profile 1 to user 2. Users 1, 5 and 7 get no row
        // here.
        Asignar(1, 2);
        Asignar(1, 3);
        Asignar(3, 4, 9);   // perfil de otro sistema: no da derechos en este
        Asignar(2, 8);
        Asignar(2, 9, 4);
    }
    void TearDown() override {
        basUsuarios::SetMenuPrincipal(nullptr);
        basUsuarios::CerrarSesion();
        Entorno::SetReloj({});
        Entorno::SetNombreEquipo({});
        PruebaConSistema::TearDown();
    }
    void Usuario(int id, const char* nombre, const char* clave, bool deshabilitado = false) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("Insert into Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) values (?, ?, ?, ?)"),
            {id, QString::fromLatin1(nombre), Hash(QString::fromLatin1(clave)), deshabilitado ? 1 : 0}, S());
    }
    /// Un hash por clave para todas las pruebas (calcularlo cuesta a propósito).
    static QString Hash(const QString& clave) {
        // Kept for the life of the process, so a password used in several tests is hashed once and
        // gives the same stored string each time.
        static QHash<QString, QString> hechos;
        if (!hechos.contains(clave)) hechos.insert(clave, basGeneral::HashClave(clave));
        return hechos.value(clave);
    }
    void Perfil(int id, const char* nombre, int facturacion, const QStringList& items) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("Insert into Perfiles (PerfilId, Nombre, UsuarioFacturacion) values (?, ?, ?)"),
            {id, QString::fromUtf8(nombre), facturacion}, S());
        // A name that is not in Menu selects no row and inserts nothing, so a typo in items shows
        // up as a missing right, not as an SQL error.
        for (const QString& i : items)
            basConexiones::EjecutarDirecto(
                QStringLiteral("Insert into perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) "
                               "select ?, MenuId, Nombre, 4 from Menu where Nombre = ?"),
                {id, i}, S());
    }
    void Asignar(int perfil, int usuario, int sistema = 4) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("Insert into PerfilesUsuarios (PerfilId, UsuarioId, SistemaId) values (?, ?, ?)"),
            {perfil, usuario, sistema}, S());
    }
    qint64 FilasAuditoria() {
        return basConexiones::GetRs(QStringLiteral("Select count(*) from Auditoria"), {}, false, S()).Valor(0).toLongLong();
    }
    QString ClaveGuardada(int id) {
        return basConexiones::GetRs(QStringLiteral("Select PassWord from Usuarios where UsuarioId = ?"), {id}, false, S())
            .Valor(0)
            .toString();
    }
    // Single-digit month, hour, minute and second, plus non-zero milliseconds, make a missing zero
    // pad or a dropped fraction visible in formatted text.
    QDateTime ahora = QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7, 450));
};
