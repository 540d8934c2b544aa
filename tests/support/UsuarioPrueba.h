#pragma once
// Un usuario de prueba que ingresa con un perfil propio, sobre la base de seguridad de prueba
// (PruebaConSistema): la fila de la empresa si falta, los ítems del menú que le da el perfil (se
// agregan a Menu si faltan) y, con `soloConsulta`, la función de cada ítem en 0.
//
//   ASSERT_TRUE(UsuarioPrueba::Ingresar(31, "LECTOR", {"mnuSistema", "mnuHerramientas"}, true));
//   ...
//   basUsuarios::CerrarSesion();
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include <QStringList>

namespace UsuarioPrueba {

/// Crea el usuario (clave "clave") con su perfil del mismo id y lo hace ingresar. true si ingresó.
inline bool Ingresar(int id, const QString& nombre, const QStringList& items, bool soloConsulta) {
    using basConexiones::EjecutarDirecto;
    const QString s = QString::fromLatin1(BasesPrueba::Sistema);
    EjecutarDirecto(QStringLiteral("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                                   "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) SELECT 'Cooperativa de Prueba', '', "
                                   "'Mitre 10', '4444', '30-11111111-1', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77' "
                                   "WHERE NOT EXISTS (SELECT 1 FROM Parametros)"),
                    {}, s);
    EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (?, ?, ?, 0)"),
                    {id, nombre, basFunciones::HashClave(QStringLiteral("clave"))}, s);
    EjecutarDirecto(QStringLiteral("INSERT INTO Perfiles (PerfilId, Nombre, UsuarioFacturacion) VALUES (?, ?, 0)"), {id, nombre}, s);
    EjecutarDirecto(QStringLiteral("INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId) VALUES (?, ?, 4)"), {id, id}, s);
    for (const QString& i : items) {
        EjecutarDirecto(QStringLiteral("INSERT INTO Menu (Nombre, sistemaid, borrado) SELECT ?, 4, 0 WHERE NOT EXISTS "
                                       "(SELECT 1 FROM Menu WHERE Nombre = ?)"),
                        {i, i}, s);
        EjecutarDirecto(QStringLiteral("INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) "
                                       "SELECT ?, MenuId, Nombre, 4 FROM Menu WHERE Nombre = ?"),
                        {id, i}, s);
        if (soloConsulta)
            EjecutarDirecto(QStringLiteral("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) "
                                           "SELECT ?, MenuId, 0, 4 FROM Menu WHERE Nombre = ?"),
                            {id, i}, s);
    }
    return basUsuarios::VrificaUsuario(nombre, QStringLiteral("clave")) == basUsuarios::IngresoAceptado;
}

} // namespace UsuarioPrueba
