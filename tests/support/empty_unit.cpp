// Keeps the fixture library non-empty while its folders fill up.
namespace zephyrgap { int testSupportAnchor = 0; }
