# Read by CPack for each format: which install components go into its package.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program debian_docs)
else()
  set(CPACK_COMPONENTS_ALL program plain_docs)
endif()
