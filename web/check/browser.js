// Debian's Chromium (a full path in $CHROMIUM) started headless for the scripts of
// this folder. No GPU here: WebGL on SwiftShader, which Chromium wants asked for by
// name. Each launch has a fresh profile of its own.
'use strict';
const { chromium } = require('playwright-core');

exports.launch = () => chromium.launch({
  executablePath: process.env.CHROMIUM,
  args: ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
