// Left empty: the sibling-rule tests (tests/CMakeLists.txt) put one header in front of it.
