// Control de ingreso: resultados, auditoría, usuario de facturación, claves guardadas como hash
// y la conversión de una clave mezclada de una instalación anterior.
#include "SeguridadPrueba.h"
#include "core/sesion/basGeneralClaves.h"

using basConexiones::GetRs;

namespace {

class Ingreso : public SeguridadPrueba {};

TEST_P(Ingreso, TablaDeResultadosConSuAuditoria) {
    struct Caso {
        const char* usuario;
        const char* clave;
        qint16 resultado;
        int filasAuditoria;   // filas nuevas
        int accion;           // la de la fila nueva
        int usuarioId;        // a nombre de quién (el que lo intentó; 0 si no existe)
    };
    const Caso casos[] = {
        {"", "clave", basUsuarios::IngresoUsuarioVacio, 0, 0, 0},
        {"Nadie", "x", basUsuarios::IngresoUsuarioInexistente, 1, 2, 0},
        {"Secreta", "Perez", basUsuarios::IngresoUsuarioInexistente, 1, 2, 0},   // la clave en el cuadro del usuario
        {"Perez", "secreta", basUsuarios::IngresoClaveErronea, 1, 2, 2},      // la clave distingue mayúsculas
        {"Deshab", "uno", basUsuarios::IngresoDeshabilitado, 1, 2, 3},
        {"DeshabSinDerechos", "dos", basUsuarios::IngresoSinPermiso, 1, 2, 4},
        {"SinPerfil", "tres", basUsuarios::IngresoSinPermiso, 1, 2, 5},
        {"PEREZ", "Secreta", basUsuarios::IngresoAceptado, 1, 1, 2},          // el nombre no
        {"Nadie", "x", basUsuarios::IngresoUsuarioInexistente, 1, 2, 0},      // después de un ingreso, tampoco el anterior
        {"SinPerfil", "mal", basUsuarios::IngresoClaveErronea, 1, 2, 5},
        {"admin", "clave", basUsuarios::IngresoAceptado, 1, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        const qint64 antes = FilasAuditoria();
        EXPECT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(c.usuario), QString::fromLatin1(c.clave)), c.resultado);
        ASSERT_EQ(FilasAuditoria() - antes, c.filasAuditoria);
        if (c.filasAuditoria == 0) continue;
        Recordset a = GetRs(QStringLiteral("Select * from Auditoria order by AuditoriaId desc"), {}, false, S());
        EXPECT_EQ(a.Valor("AccionId").toInt(), c.accion);
        EXPECT_EQ(a.Valor("UsuarioId").toInt(), c.usuarioId);
        EXPECT_EQ(a.Valor("Sistemaid").toInt(), 4);
        EXPECT_EQ(a.Valor("Terminal").toString(), QString("PC-CAJA1"));
        EXPECT_EQ(a.Valor("Fecha").toDateTime(), QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7)));
        if (c.accion == 2) {
            // El usuario escrito queda solo si nombra a un usuario: uno que no existe puede ser una
            // clave escrita en el cuadro equivocado.
            EXPECT_EQ(a.Valor("Valor1").toString(), c.usuarioId != 0 ? QString::fromLatin1(c.usuario)
                                                                      : QString::fromLatin1(basUsuarios::MarcaUsuarioNoGuardado));
            EXPECT_FALSE(a.Valor("Valor1").toString().contains(QStringLiteral("Secreta")));
            // La clave escrita nunca queda en la auditoría.
            EXPECT_NE(a.Valor("Valor2").toString(), QString::fromLatin1(c.clave));
            EXPECT_EQ(a.Valor("Valor2").toString(), QString::fromLatin1(basUsuarios::MarcaClaveNoGuardada));
        } else {
            EXPECT_TRUE(a.Valor("Valor1").toString().isEmpty());
            EXPECT_TRUE(a.Valor("Valor2").toString().isEmpty());
        }
    }
    // La clave guardada es un hash que nunca es el texto escrito.
    EXPECT_NE(ClaveGuardada(2), QString("Secreta"));
    EXPECT_TRUE(ClaveGuardada(2).startsWith("$argon2"));
}

TEST_P(Ingreso, CargaEmpresaYUsuarioYElPerfilDeFacturacionCambiaElUsuario) {
    clsSistema& s = Sistema();
    ASSERT_EQ(basUsuarios::VrificaUsuario("Gomez", "ocho"), basUsuarios::IngresoAceptado);
    EXPECT_EQ(s.UsuarioId, 7);
    EXPECT_EQ(s.UsuarioRealId, 8);
    EXPECT_EQ(s.Usuario, QString("Gomez"));
    EXPECT_EQ(s.Empresa, QString("Cooperativa del Sur"));
    EXPECT_EQ(s.EmpresaFantasia, QString());
    EXPECT_EQ(s.EmpresaId, 3);
    EXPECT_EQ(s.NroAgenteIBrutos, QString("77"));
    EXPECT_EQ(s.intSistemaId.trimmed(), QString("4"));
    // La fila de auditoría del ingreso lleva el usuario de facturación.
    EXPECT_EQ(GetRs("Select UsuarioId from Auditoria", {}, false, S()).Valor(0).toInt(), 7);
    // Un ingreso siguiente sin sustitución deja UsuarioRealId en el usuario mismo.
    ASSERT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), basUsuarios::IngresoAceptado);
    EXPECT_EQ(s.UsuarioId, 2);
    EXPECT_EQ(s.UsuarioRealId, 2);
}

TEST_P(Ingreso, UnaComillaEnElNombreOLaClaveNoCambiaLaConsulta) {
    EXPECT_EQ(basUsuarios::VrificaUsuario("x' or '1'='1", "x' or '1'='1"), basUsuarios::IngresoUsuarioInexistente);
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "' or ''='"), basUsuarios::IngresoClaveErronea);
}

TEST_P(Ingreso, SinFilaDelSistemaElErrorLlegaConElOrigen) {
    basConexiones::EjecutarDirecto("Delete from Sistemas", {}, S());
    try {
        basUsuarios::VrificaUsuario("Perez", "Secreta");
        FAIL();
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Source.endsWith(" | basUsuarios.VrificaUsuario")) << e.Source.toStdString();
    }
}

TEST_P(Ingreso, UnaClaveMezcladaDeUnaInstalacionAnteriorEntraYQuedaComoHash) {
    const QString mezclada = basGeneral::FG_Encripta("Vieja1");
    const QString nro = basGeneral::strNroClave;
    basConexiones::EjecutarDirecto("Update Usuarios set PassWord = ?, Nro = ? where UsuarioId = 5", {mezclada, nro}, S());
    // Con otro número de clave no coincide. Dos números pueden dar el mismo byte de clave (1 en
    // 256): se toma uno con el que la mezclada no vuelve a la clave.
    const auto vuelveALaClave = [&mezclada](const QString& n) { QString t = mezclada; return basGeneral::FG_Descencripta(t, n) == "Vieja1"; };
    QString otroNro = "0.5";
    for (int i = 2; vuelveALaClave(otroNro); ++i) otroNro = QString::number(0.5 / i, 'g', 7);
    basConexiones::EjecutarDirecto("Update Usuarios set PassWord = ?, Nro = ? where UsuarioId = 2", {mezclada, otroNro}, S());
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "Vieja1"), basUsuarios::IngresoClaveErronea);
    EXPECT_EQ(basUsuarios::VrificaUsuario("SinPerfil", "vieja1"), basUsuarios::IngresoClaveErronea);
    EXPECT_EQ(ClaveGuardada(5), mezclada);
    // La buena entra (sin perfiles: resultado 1) y la clave se reemplaza por su hash.
    EXPECT_EQ(basUsuarios::VrificaUsuario("SinPerfil", "Vieja1"), basUsuarios::IngresoSinPermiso);
    EXPECT_TRUE(basGeneral::VerificarHashClave("Vieja1", ClaveGuardada(5)));
    EXPECT_TRUE(GetRs("Select Nro from Usuarios where UsuarioId = 5", {}, false, S()).Valor(0).isNull());
    EXPECT_EQ(basUsuarios::VrificaUsuario("SinPerfil", "Vieja1"), basUsuarios::IngresoSinPermiso);
}

ERP_INSTANCIAR_MOTORES(Ingreso);

// ---- mezclado de claves

TEST(MezcladoDeClaves, IdaYVueltaConSuNumeroYOtroNumeroDaOtroTexto) {
    const QString a = basGeneral::FG_Encripta("Clave#1ñ");
    const QString na = basGeneral::strNroClave;
    // Dos números al azar pueden caer en el mismo byte de clave (1 en 256): se mezcla otra vez.
    QString b, nb;
    do {
        b = basGeneral::FG_Encripta("Clave#1ñ");
        nb = basGeneral::strNroClave;
    } while (basGeneral::ByteClave(nb) == basGeneral::ByteClave(na));
    EXPECT_NE(na, nb);
    EXPECT_NE(a, b);
    QString ta = a, tb = b;
    EXPECT_EQ(basGeneral::FG_Descencripta(ta, na), QString("Clave#1ñ"));
    EXPECT_TRUE(ta.isEmpty());   // el texto se consume
    EXPECT_EQ(basGeneral::FG_Descencripta(tb, nb), QString("Clave#1ñ"));
    // Un número de clave con otro byte de clave restituye otro texto.
    QString otro = a;
    QString nroOtro = QStringLiteral("0.25");
    if (basGeneral::ByteClave(nroOtro) == basGeneral::ByteClave(na)) nroOtro = QStringLiteral("0.75");
    EXPECT_NE(basGeneral::FG_Descencripta(otro, nroOtro), QString("Clave#1ñ"));
    // Vacía: texto vacío.
    EXPECT_EQ(basGeneral::FG_Encripta(QString()), QString());
    // El byte de clave es siempre el mismo para el mismo número.
    EXPECT_EQ(basGeneral::ByteClave("0.7055475"), basGeneral::ByteClave("0.7055475"));
    QString resto = QStringLiteral("65;66;xyz");
    basGeneral::FG_Descencripta(resto, "0.1");
    EXPECT_EQ(resto, QString("xyz"));
}

TEST_P(Ingreso, LaVerificacionAdelantadaValeSoloParaLaMismaClave) {
    // Adelantada con otra clave (o la correcta con otro usuario): el ingreso verifica la suya.
    basUsuarios::AdelantarVerificacion("Perez", "otra");
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), basUsuarios::IngresoAceptado);
    basUsuarios::AdelantarVerificacion("Perez", "Secreta");
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "otra"), basUsuarios::IngresoClaveErronea);
    EXPECT_EQ(basUsuarios::VrificaUsuario("admin", "Secreta"), basUsuarios::IngresoClaveErronea);
    // Con la misma, el resultado del otro hilo: bueno o malo.
    basUsuarios::AdelantarVerificacion("Perez", "Secreta");
    EXPECT_EQ(basUsuarios::VrificaUsuario("PEREZ", "Secreta"), basUsuarios::IngresoAceptado);
    basUsuarios::AdelantarVerificacion("Perez", "secreta");
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "secreta"), basUsuarios::IngresoClaveErronea);
    // Sin usuario o sin hash no se adelanta nada.
    basUsuarios::AdelantarVerificacion("Nadie", "x");
    basUsuarios::AdelantarVerificacion("", "x");
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), basUsuarios::IngresoAceptado);
}

TEST(HashDeClaves, VerificaSoloLaMismaClaveYNoAceptaTextoQueNoEsHash) {
    const QString h = basGeneral::HashClave("abc");
    EXPECT_TRUE(basGeneral::VerificarHashClave("abc", h));
    EXPECT_FALSE(basGeneral::VerificarHashClave("ABC", h));
    EXPECT_FALSE(basGeneral::VerificarHashClave("abc", "abc"));
    EXPECT_FALSE(basGeneral::VerificarHashClave("", ""));
    EXPECT_NE(basGeneral::HashClave("abc"), h);   // con sal
}

} // namespace
