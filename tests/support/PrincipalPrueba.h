#pragma once
// La ventana principal de las pruebas de pantallas que se abren desde su ítem del menú: la fila de
// la empresa en la base de seguridad, el usuario ADMIN con la clave dada (base de seguridad de prueba) y el
// ingreso hecho, la ventana a la vista y los diálogos del ingreso olvidados.
//
//   std::unique_ptr<MDIMenu> m = VentanaPrincipalPrueba(dialogos());
//   m->Accion("mnuResumenCta")->trigger();
#include "EntornoPrueba.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include <QtTest/QTest>
#include <memory>

inline std::unique_ptr<MDIMenu> VentanaPrincipalPrueba(Dialogos::Guionado& dialogos, const QString& clave = QStringLiteral("clave")) {
    using basConexiones::EjecutarDirecto;
    EjecutarDirecto(QStringLiteral("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                                   "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', "
                                   "'Mitre 10', '4444', '30-11111111-1', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')"),
                    {}, QString::fromLatin1(BasesPrueba::Sistema));
    EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (1, 'ADMIN', ?, 0)"),
                    {basFunciones::HashClave(clave)}, QString::fromLatin1(BasesPrueba::Sistema));
    MDIMenu::SetIngreso([clave](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("admin"), clave), 0); });
    auto m = std::make_unique<MDIMenu>();
    m->Form_Load();
    m->show();
    (void)QTest::qWaitForWindowExposed(m.get(), 2000);
    dialogos.Limpiar();
    return m;
}
