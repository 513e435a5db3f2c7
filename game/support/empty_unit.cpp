// Keeps the library non-empty while its folders fill up.
namespace zephyrgap { int libraryAnchor = 0; }
