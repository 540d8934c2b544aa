# Corre dentro de ctest, antes de las pruebas (TEST_INCLUDE_FILES, ver tests/CMakeLists.txt):
# registra las pruebas de ctest de un ejecutable: un grupo de casos (TEST_SUITE de gtest), o un lote
# de grupos chicos seguidos. Cada una corre en un solo ejecutable, que da a cada caso su propio
# proceso (tests/support/ProcesoPorCaso.h) y nombra los casos que fallan.
#
# Recibe ERP_EJECUTABLE, ERP_MODULO y ERP_LISTA (la lista de casos guardada, sin la extensión).
# La lista se vuelve a leer del ejecutable cuando este cambia y según haya o no servidor de
# PostgreSQL de prueba (ERP_TEST_PG agrega los casos de ese motor).

if("$ENV{ERP_TEST_PG}" STREQUAL "")
  set(_motores sqlite)
else()
  set(_motores sqlite_pg)
endif()
set(_lista "${ERP_LISTA}_${_motores}.cmake")

if(NOT EXISTS "${ERP_EJECUTABLE}")
  add_test("${ERP_MODULO}/SIN_COMPILAR" "${ERP_EJECUTABLE}")
  return()
endif()

if(NOT EXISTS "${_lista}" OR "${ERP_EJECUTABLE}" IS_NEWER_THAN "${_lista}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${_lista}")
  execute_process(COMMAND "${ERP_EJECUTABLE}" --gtest_list_tests
                  OUTPUT_VARIABLE _salida ERROR_VARIABLE _errores RESULT_VARIABLE _codigo)
  if(NOT _codigo EQUAL 0)
    # Un ejecutable que no arranca queda como una prueba que falla con su mensaje.
    string(REPLACE "\n" " " _errores "${_errores}")
    file(WRITE "${_lista}" "add_test([==[${ERP_MODULO}/NO_LISTA_SUS_CASOS]==] \"${ERP_EJECUTABLE}\" --gtest_list_tests)\n")
  else()
    string(REPLACE ";" "\\;" _salida "${_salida}")
    string(REPLACE "\n" ";" _renglones "${_salida}")
    set(_grupos "")
    set(_grupo "")
    set(_casos "")
    foreach(_r IN LISTS _renglones)
      if(_r MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(_grupo "${CMAKE_MATCH_1}")
        list(APPEND _grupos "${_grupo}")
        set(_n_${_grupo} 0)
        set(_pg_${_grupo} 0)
      elseif(_r MATCHES "^  [^ ]" AND NOT _grupo STREQUAL "")
        math(EXPR _n_${_grupo} "${_n_${_grupo}} + 1")
        if(_r MATCHES "^  ([^ ]+)")
          list(APPEND _casos "${_grupo}.${CMAKE_MATCH_1}")
        endif()
        if(_r MATCHES "^  [^ ]*/PostgreSQL( |$)")
          set(_pg_${_grupo} 1)
        endif()
      endif()
    endforeach()
    # Los grupos chicos van juntos en una prueba de ctest (un lote): cada prueba arranca el
    # ejecutable una vez (bibliotecas, QApplication, plantillas), unos 100 ms de procesador, más que
    # muchos casos. Un lote junta grupos seguidos del mismo motor hasta `_casos_lote` casos o
    # `_grupos_lote` grupos; se llama con los nombres de sus grupos unidos por "+", así
    # `ctest -R VentanaIva` lo sigue encontrando.
    set(_casos_lote 24)
    set(_grupos_lote 6)
    set(_texto "")
    set(_lote_0 "")
    set(_lote_1 "")
    set(_casos_0 0)
    set(_casos_1 0)
    macro(_cerrar_lote _pg)
      if(NOT _lote_${_pg} STREQUAL "")
        list(JOIN _lote_${_pg} "+" _nombre)
        set(_nombre "${ERP_MODULO}/${_nombre}")
        list(TRANSFORM _lote_${_pg} APPEND ".*" OUTPUT_VARIABLE _filtro)
        list(JOIN _filtro ":" _filtro)
        # Cada caso tiene su propio límite (ERP_PRUEBA_TIEMPO, 300 s); el lote, la suma.
        math(EXPR _limite "60 + 300 * ${_casos_${_pg}}")
        # Un lote con casos de PostgreSQL ocupa `_procesadores_pg` (abajo); se deja sin expandir:
        # la lista guardada sirve para cualquier cantidad de trabajos.
        set(_procesadores 1)
        if(${_pg})
          set(_procesadores "\${_procesadores_pg}")
        endif()
        string(APPEND _texto
          "add_test([==[${_nombre}]==] \"${ERP_EJECUTABLE}\" [==[--gtest_filter=${_filtro}]==])\n"
          "set_tests_properties([==[${_nombre}]==] PROPERTIES ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;ERP_PRUEBAS_POR_PROCESO=1]==] "
          "TIMEOUT ${_limite} PROCESSORS ${_procesadores} LABELS ${ERP_MODULO} "
          "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\] todos los casos omitidos]==])\n")
        set(_lote_${_pg} "")
        set(_casos_${_pg} 0)
      endif()
    endmacro()
    # El recorrido del programa entregado (tests/recorrido): cada caso es una parte del recorrido que
    # corre el programa entero un minuto o más; cada uno va en su propia prueba de ctest, así las
    # partes corren a la vez.
    if(ERP_MODULO STREQUAL "recorrido")
      foreach(_c IN LISTS _casos)
        string(APPEND _texto
          "add_test([==[${ERP_MODULO}/${_c}]==] \"${ERP_EJECUTABLE}\" [==[--gtest_filter=${_c}]==])\n"
          "set_tests_properties([==[${ERP_MODULO}/${_c}]==] PROPERTIES ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;ERP_PRUEBAS_POR_PROCESO=1]==] "
          "TIMEOUT 360 PROCESSORS 1 LABELS ${ERP_MODULO})\n")
      endforeach()
      set(_grupos "")
    endif()
    foreach(_g IN LISTS _grupos)
      if(_n_${_g} EQUAL 0)
        continue()
      endif()
      set(_pg ${_pg_${_g}})
      list(APPEND _lote_${_pg} "${_g}")
      math(EXPR _casos_${_pg} "${_casos_${_pg}} + ${_n_${_g}}")
      list(LENGTH _lote_${_pg} _cuantos)
      if(_casos_${_pg} GREATER_EQUAL _casos_lote OR _cuantos GREATER_EQUAL _grupos_lote)
        _cerrar_lote(${_pg})
      endif()
    endforeach()
    _cerrar_lote(0)
    _cerrar_lote(1)
    file(WRITE "${_lista}" "${_texto}")
  endif()
endif()
# Un caso de PostgreSQL tiene dos procesos ocupados, el de la prueba y el del servidor: su grupo
# cuenta como dos trabajos de ctest. Con menos de cuatro trabajos (ERP_PRUEBAS_TRABAJOS, que pone
# scripts/test.sh) cuenta como uno: en dos núcleos, un grupo así corriendo solo dejaría un núcleo
# esperando mientras el otro trabaja.
set(_procesadores_pg 2)
if(NOT "$ENV{ERP_PRUEBAS_TRABAJOS}" STREQUAL "" AND "$ENV{ERP_PRUEBAS_TRABAJOS}" LESS 4)
  set(_procesadores_pg 1)
endif()
include("${_lista}")
