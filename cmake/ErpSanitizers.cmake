# Compilaciones con los sanitizadores: ERP_SANITIZE (todo, g++ o clang) y ERP_FUZZ (clang, las
# bibliotecas instrumentadas para libFuzzer). Ninguna de las dos corre en CI.
if(ERP_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ERP_FUZZ pide clang (CC=clang CXX=clang++)")
endif()
if(ERP_SANITIZE OR ERP_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ERP_SANITIZE)
  # -O1 con los números de línea: bastante menos tiempo de compilación que -O2 -g para todo el
  # programa y sus pruebas, y las pilas de los informes siguen diciendo archivo y línea.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()
if(ERP_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  # Un solo binario por objetivo, sin lotes que mezclen los objetivos entre sí.
  set(ERP_BUILD_TESTS OFF CACHE BOOL "" FORCE)
endif()

# Con clang el runtime de AddressSanitizer entra solo en los ejecutables: una biblioteca compartida
# deja sus símbolos sin definir hasta cargarse, así que -z defs no puede pedirse en ella.
function(erp_sanitizers_bibliotecas)
  if((ERP_SANITIZE OR ERP_FUZZ) AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    foreach(b ${ARGN})
      get_target_property(o ${b} LINK_OPTIONS)
      list(REMOVE_ITEM o "-Wl,-z,defs")
      set_target_properties(${b} PROPERTIES LINK_OPTIONS "${o}")
    endforeach()
  endif()
endfunction()
