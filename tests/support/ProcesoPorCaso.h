#pragma once
// Cada caso en su propio proceso, sin pagar el arranque de un programa por caso.
//
// El ejecutable de pruebas arranca una vez (bibliotecas, QApplication, gtest, las plantillas de
// las bases) y, para cada caso elegido, se bifurca (fork): el hijo corre ese único caso y
// termina; el padre anota el resultado y sigue con el siguiente. Cada caso empieza así con el
// estado del programa recién arrancado (globales, registros, opciones, objeto sistema, ventanas),
// como si fuera un proceso nuevo, y lo que deja un caso no lo ve ningún otro.
//
// El hijo recibe una carpeta temporal propia (TMPDIR) que el padre borra al terminar el caso:
// lo que dejen el caso, los procesos que lance o uno matado a mitad de camino no queda en /tmp.
//
// Con un solo caso elegido (o ERP_PRUEBAS_UN_PROCESO=1, o --gtest_list_tests, --gtest_repeat,
// --gtest_shuffle, --gtest_output) todo corre en este proceso, como gtest siempre: así se depura
// un caso con gdb. ctest pide el proceso propio también para un grupo de un caso
// (ERP_PRUEBAS_POR_PROCESO=1).
#include <optional>

namespace ProcesoPorCaso {

/// En el proceso padre corre todos los casos elegidos, cada uno en un hijo, y devuelve el código
/// de salida del ejecutable. Devuelve vacío cuando este proceso debe seguir con RUN_ALL_TESTS():
/// en el hijo (con el filtro ya puesto en su caso) o cuando todo corre en un solo proceso.
std::optional<int> Correr();

/// El código de salida del proceso a partir del de RUN_ALL_TESTS(): en el hijo, un caso omitido
/// (GTEST_SKIP) sale con un código propio para que el padre lo cuente como omitido.
int CodigoDeSalida(int codigoGtest);

} // namespace ProcesoPorCaso
